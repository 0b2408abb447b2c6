// The published page served as a test or a figure needs it: a copy of the
// site in a folder of its own (so the server can be taken away or another
// build published into it) and app/web/serve.js on it behind a proxy that
// counts the bytes crossing the wire.
"use strict";
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");

// Folders made for these tests, removed at the end.
const madeDirs = [];
const tempDir = (prefix) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  madeDirs.push(dir);
  return dir;
};
const removeMadeDirs = () => { for (const d of madeDirs.splice(0)) fs.rmSync(d, { recursive: true, force: true }); };

// A copy of the published site `site` in a folder of its own.
function copySite(site) {
  const dir = tempDir("sky-app-");
  const listing = JSON.parse(fs.readFileSync(path.join(site, "site.json"), "utf8"));
  for (const name of [...Object.keys(listing.files).map((n) => n.slice(1)), "site.json"])
    for (const ext of ["", ".gz", ".br"])
      if (fs.existsSync(path.join(site, name + ext))) fs.copyFileSync(path.join(site, name + ext), path.join(dir, name + ext));
  return dir;
}

// serve.js on `dir` behind a proxy that counts the bytes sent to the browser
// (headers and bodies, as they cross the wire).
async function serveCounted(dir) {
  const proc = spawn(process.execPath, [path.join(root, "app/web/serve.js"), dir, "127.0.0.1", "0"]);
  const port = await new Promise((resolve, reject) => {
    proc.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(d.toString());
      if (m) resolve(Number(m[1]));
    });
    proc.on("exit", (code) => reject(new Error(`server exited with ${code}`)));
  });
  const s = { proc, bytes: 0, sockets: new Set() };
  s.proxy = net.createServer((client) => {
    const up = net.connect(port, "127.0.0.1");
    for (const sock of [client, up]) {
      s.sockets.add(sock);
      sock.on("close", () => s.sockets.delete(sock));
      sock.on("error", () => {});
    }
    client.pipe(up);
    up.on("data", (d) => { s.bytes += d.length; });
    up.pipe(client);
  });
  await new Promise((resolve) => s.proxy.listen(0, "127.0.0.1", resolve));
  s.base = `http://127.0.0.1:${s.proxy.address().port}/`;
  // The network gone: nothing answers at the page's address any more.
  s.stop = async () => {
    for (const sock of s.sockets) sock.destroy();
    await new Promise((resolve) => s.proxy.close(resolve));
    proc.kill();
  };
  return s;
}

module.exports = { copySite, serveCounted, removeMadeDirs, tempDir };
