// The page server (app/web/serve.js) against requests a browser never sends:
// it answers every one, serves only the page's own files from its folder,
// and stays up. Runs on a small folder made here, laid out like a real
// build folder (the page's files beside the CMake tree, a log, screenshots,
// and symlinks as a real build has them).
"use strict";
const { test, before, after, describe } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");

const serveJs = path.resolve(__dirname, "../../app/web/serve.js");
const PAGE = "<!doctype html>\n<html>\n<head>\n<title>page</title>\n</head>\n<body></body>\n</html>\n";

function makeSite() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), "sky-serve-"));
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), "sky-outside-"));
  fs.writeFileSync(path.join(outside, "secret.txt"), "secret\n");
  fs.writeFileSync(path.join(site, "index.html"), PAGE);
  fs.writeFileSync(path.join(site, "skystunt.js"), "// game\n");
  fs.writeFileSync(path.join(site, "skystunt.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d]));
  // The game's data file planted as a link to a file outside the folder.
  fs.symlinkSync(path.join(outside, "secret.txt"), path.join(site, "skystunt.data"));
  fs.mkdirSync(path.join(site, "cmake/native-headers"), { recursive: true });
  fs.writeFileSync(path.join(site, "cmake/CMakeCache.txt"), "CACHE\n");
  fs.symlinkSync(outside, path.join(site, "cmake/native-headers/glm"));
  fs.writeFileSync(path.join(site, "build.log"), "log\n");
  fs.mkdirSync(path.join(site, "screenshots"));
  fs.writeFileSync(path.join(site, "screenshots/menu.png"), "png");
  fs.mkdirSync(path.join(site, "deps"));
  fs.writeFileSync(path.join(site, "deps/x.a"), "lib");
  return { site, outside };
}

async function startServer(site, extra = []) {
  const proc = spawn(process.execPath, [serveJs, site, "127.0.0.1", "0", ...extra]);
  proc.stderrText = "";
  proc.stderr.on("data", (d) => { proc.stderrText += d; });
  const base = await new Promise((resolve, reject) => {
    proc.stdout.on("data", (d) => {
      const m = /http:\/\/[^\s/]+\//.exec(d.toString());
      if (m) resolve(m[0]);
    });
    proc.on("exit", (code) => reject(new Error(`server exited with ${code}: ${proc.stderrText}`)));
  });
  proc.exited = null;
  proc.on("exit", (code, signal) => { proc.exited = signal || code; });
  const { hostname, port } = new URL(base);
  return { proc, host: hostname, port: Number(port) };
}

// A raw request: the request line goes out byte for byte, as a hostile
// client sends it (no URL normalising on the way).
function raw(server, text) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(server.port, server.host, () => socket.write(text));
    // A request that never completes is cut off: only the answer so far counts.
    socket.setTimeout(3000, () => socket.end());
    let data = "";
    socket.on("data", (d) => { data += d.toString("latin1"); });
    socket.on("end", () => resolve(data));
    socket.on("error", reject);
  });
}

async function get(server, target, method = "GET") {
  const reply = await raw(server, `${method} ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`);
  const [head, ...rest] = reply.split("\r\n\r\n");
  const lines = head.split("\r\n");
  const status = Number(/^HTTP\/1\.1 (\d+)/.exec(lines[0])?.[1] ?? 0);
  const headers = {};
  for (const l of lines.slice(1)) {
    const i = l.indexOf(":");
    headers[l.slice(0, i).toLowerCase()] = l.slice(i + 1).trim();
  }
  return { status, headers, body: rest.join("\r\n\r\n") };
}

describe("page server", () => {
  let dirs, server;
  before(async () => {
    dirs = makeSite();
    server = await startServer(dirs.site);
  });
  after(() => {
    server.proc.kill();
    for (const d of Object.values(dirs)) fs.rmSync(d, { recursive: true, force: true });
  });

  test("serves the page's files, and nothing else of the build folder", async () => {
    const cases = [
      ["/", 200, "text/html; charset=utf-8"],
      ["/index.html", 200, "text/html; charset=utf-8"],
      ["/skystunt.js", 200, "text/javascript; charset=utf-8"],
      ["/skystunt.wasm", 200, "application/wasm"],
      ["/index.html?eval=x", 200, "text/html; charset=utf-8"],
      // A page file that is a link out of the folder.
      ["/skystunt.data", 404],
      // The build tree beside the page.
      ["/cmake/CMakeCache.txt", 404],
      ["/cmake/native-headers/glm/secret.txt", 404],
      ["/build.log", 404],
      ["/screenshots/menu.png", 404],
      ["/deps/x.a", 404],
      ["/cmake/", 404],
      ["/nothing.html", 404],
      ["/skystunt.js/", 404],
      // Paths no file of the page can have.
      ["/%00", 400],
      ["/index%00.html", 400],
      ["/index.html%00", 400],
      ["/%0a", 400],
      ["/%E0%A4%A", 400],
      ["/%", 400],
      ["/..%2fbuild.log", 400],
      ["/cmake/..%2F..%2Fetc%2Fpasswd", 400],
      ["/..%5cbuild.log", 400],
      ["/%2e%2e/%2e%2e/etc/passwd", 404],
      ["/../../etc/passwd", 404],
      ["//etc/passwd", 404],
    ];
    for (const [target, status, type] of cases) {
      const r = await get(server, target);
      assert.equal(r.status, status, target);
      assert.equal(r.headers["x-content-type-options"], "nosniff", target);
      if (type) assert.equal(r.headers["content-type"], type, target);
      assert.doesNotMatch(r.body, /secret|CACHE|^log/, target);
    }
    assert.equal((await get(server, "/index.html")).body, PAGE);
    assert.equal((await get(server, "/index.html", "HEAD")).body, "");
    assert.equal((await get(server, "/index.html", "POST")).status, 404);
    assert.equal((await get(server, "/index.html", "DELETE")).status, 404);
  });

  test("a request line that is no request is answered, and serving goes on", async () => {
    for (const line of ["GET /%00 HTTP/1.1\r\nHost: x\r\n\r\n", "GET /index%00.html HTTP/1.1\r\nHost: x\r\n\r\n",
                        "GET /\x00 HTTP/1.1\r\n\r\n", "\x00\x01\x02\r\n\r\n", "GET / HTTP/9.9\r\nHost: x\r\n\r\n",
                        "GET " + "/a".repeat(40000) + " HTTP/1.1\r\n\r\n"]) {
      const reply = await raw(server, line).catch((e) => e.code);
      assert.ok(typeof reply === "string", JSON.stringify(line.slice(0, 20)));
    }
    assert.equal((await get(server, "/index.html")).status, 200);
    assert.equal(server.proc.exited, null, "the server stopped: " + server.proc.stderrText);
  });

  test("a page file removed or turned into a folder is a 404, and serving goes on", async () => {
    const js = path.join(dirs.site, "skystunt.js");
    fs.rmSync(js);
    assert.equal((await get(server, "/skystunt.js")).status, 404);
    fs.mkdirSync(js);
    assert.equal((await get(server, "/skystunt.js")).status, 404);
    fs.rmdirSync(js);
    fs.writeFileSync(js, "// game\n");
    assert.equal((await get(server, "/skystunt.js")).status, 200);
    assert.equal(server.proc.exited, null);
  });
});

describe("page server, QA form", () => {
  let dirs, player, qa;
  before(async () => {
    dirs = makeSite();
    player = await startServer(dirs.site);
    qa = await startServer(dirs.site, ["--qa"]);
  });
  after(() => {
    player.proc.kill();
    qa.proc.kill();
    for (const d of Object.values(dirs)) fs.rmSync(d, { recursive: true, force: true });
  });

  test("only --qa switches the page's QA channel on; the built page never carries it", async () => {
    const plain = await get(player, "/index.html");
    const forQa = await get(qa, "/index.html");
    assert.equal(plain.body, PAGE);
    assert.doesNotMatch(plain.body, /skyQa/);
    assert.match(forQa.body, /<head>\n<script>window\.skyQa = true;<\/script>/);
    assert.equal(Number(forQa.headers["content-length"]), Buffer.byteLength(forQa.body));
    assert.equal(fs.readFileSync(path.join(dirs.site, "index.html"), "utf8"), PAGE);
    // The QA form serves the same files as a player's, and no more.
    assert.equal((await get(qa, "/build.log")).status, 404);
    assert.equal((await get(qa, "/%00")).status, 400);
  });
});
