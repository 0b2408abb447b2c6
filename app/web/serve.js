// Serves the browser build's folder: node app/web/serve.js DIR HOST PORT.
// Static files only, from inside DIR, with the content types the page needs
// (application/wasm lets the browser compile while it downloads).
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const os = require("os");

const [dir, host = "127.0.0.1", port = "8080"] = process.argv.slice(2);
const root = path.resolve(dir);
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};

const server = http.createServer((req, res) => {
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, "http://x").pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (name.endsWith("/")) name += "index.html";
  const file = path.resolve(root, "." + name);
  // Nothing outside the build folder, and not its dependency cache.
  if (!file.startsWith(root + path.sep) || file.startsWith(path.join(root, "deps") + path.sep) ||
      (req.method !== "GET" && req.method !== "HEAD")) {
    res.writeHead(404).end();
    return;
  }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    res.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Content-Length": st.size,
      "Cache-Control": "no-cache",
    });
    if (req.method === "HEAD") res.end();
    else fs.createReadStream(file).pipe(res);
  });
});

server.listen(Number(port), host, () => {
  const { port: p } = server.address();
  console.log(`serving ${root} at http://${host}:${p}/`);
  if (host === "0.0.0.0") {
    for (const list of Object.values(os.networkInterfaces()))
      for (const a of list || []) if (a.family === "IPv4" && !a.internal) console.log(`  on this network: http://${a.address}:${p}/`);
  }
});
