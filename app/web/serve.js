// Serves the browser build's page: node app/web/serve.js DIR HOST PORT [--qa].
// Exactly the page's own files are served (the list scripts/web build writes
// into DIR/site.json, or the plain four of an unpublished folder), never the
// rest of the build folder (the CMake tree, logs, screenshots, the dependency
// cache); anything else is 400 (a path no file can have) or 404. A file must
// be a regular file whose real path stays inside DIR, so a symlink planted in
// the folder cannot reach the rest of the disk. No request can stop the
// server: every failure is answered, logged at most, and serving goes on.
//
// Caching: files with their content's hash in the name may be kept for a
// year without asking; the page, the manifest, the worker and the icons are
// kept but asked about each time (no-cache), and an unchanged file is a 304.
// A precompressed copy (.br, .gz beside the file) goes to a browser that
// accepts its encoding.
//
// --qa serves the page for QA: its console channel (?eval=) is switched on
// and it keeps its own save apart from a player's. The switch lives only in
// what this server sends, never in the built files, so a page deployed from
// the build folder is always a player's page.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const os = require("os");

const args = process.argv.slice(2);
const qa = args.includes("--qa");
const [dir, host = "127.0.0.1", port = "8080"] = args.filter((a) => a !== "--qa");
const root = path.resolve(dir);

// An unpublished folder's files by URL path, with their content types
// (application/wasm lets the browser compile while it downloads).
const plainFiles = {
  "/index.html": { type: "text/html; charset=utf-8" },
  "/skystunt.js": { type: "text/javascript; charset=utf-8" },
  "/skystunt.wasm": { type: "application/wasm" },
  "/skystunt.data": { type: "application/octet-stream" },
};

// The page's files: site.json as the last build wrote it (read again when it
// changes, so a new build is served without a restart).
let site = { mtimeMs: -1, files: plainFiles };
function siteFiles() {
  const listing = path.join(root, "site.json");
  let st;
  try {
    st = fs.statSync(listing);
  } catch {
    return plainFiles;
  }
  if (st.mtimeMs !== site.mtimeMs) {
    try {
      const files = JSON.parse(fs.readFileSync(listing, "utf8")).files;
      const ok = files && typeof files === "object" &&
                 Object.entries(files).every(([n, f]) => /^\/[\w.-]+$/.test(n) && f && typeof f.type === "string");
      if (!ok) throw new Error("not a list of files");
      site = { mtimeMs: st.mtimeMs, files: { ...files, "/index.html": files["/index.html"] || plainFiles["/index.html"] } };
    } catch (e) {
      console.error(`serve: ${listing}: ${e.message}; serving the plain files`);
      site = { mtimeMs: st.mtimeMs, files: plainFiles };
    }
  }
  return site.files;
}

const YEAR = "public, max-age=31536000, immutable";

// The encoding to send: brotli, then gzip, of those the build made and the
// browser accepts (q=0 refuses one).
function encodingFor(req, made) {
  const accepted = new Set();
  for (const part of String(req.headers["accept-encoding"] || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    if (!params.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p))) accepted.add(name);
  }
  for (const enc of ["br", "gzip"]) if ((made || []).includes(enc) && (accepted.has(enc) || accepted.has("*"))) return enc;
  return null;
}

// A validator from what the file is: a changed file has a new one.
const etagOf = (st, enc) => `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}${enc ? "-" + enc : ""}"`;

function notModified(req, etag) {
  const asked = req.headers["if-none-match"];
  return typeof asked === "string" && asked.split(",").some((t) => t.trim().replace(/^W\//, "") === etag);
}

// What the QA form adds to the page: read by the page's first script.
const QA_MARK = "<script>window.skyQa = true;</script>";

function answer(res, status, headers = {}, body = "") {
  if (res.headersSent) {
    res.destroy();
    return;
  }
  res.writeHead(status, { "X-Content-Type-Options": "nosniff", "Cache-Control": "no-cache", ...headers });
  res.end(body);
}

const fail = (res, status) => answer(res, status, { "Content-Type": "text/plain; charset=utf-8" },
                                      status === 400 ? "bad request\n" : "not found\n");

// The URL path of a request, or null when it is not one a file could have
// (bad percent-encoding, NUL and other control bytes, backslashes, dot segments).
function pathOf(url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch {
    return null;
  }
  if (/[\x00-\x1f\x7f\\]/.test(name) || name.split("/").some((s) => s === "." || s === "..")) return null;
  return name === "/" ? "/index.html" : name;
}

// The file's real path when it is a regular file inside the folder.
function inside(file, done) {
  fs.realpath(root, (err, realRoot) => {
    if (err) return done(null);
    fs.realpath(file, (err2, real) => {
      if (err2 || !real.startsWith(realRoot + path.sep)) return done(null);
      fs.stat(real, (err3, st) => done(err3 || !st.isFile() ? null : { real, st }));
    });
  });
}

function send(req, res, name, found, entry) {
  const type = entry.type;
  const cache = entry.immutable ? YEAR : "no-cache";
  if (name === "/index.html" && qa) {
    fs.readFile(found.real, "utf8", (err, text) => {
      if (err) return fail(res, 404);
      const body = Buffer.from(text.replace("<head>", "<head>\n" + QA_MARK));
      answer(res, 200, { "Content-Type": type, "Content-Length": body.length }, req.method === "HEAD" ? "" : body);
    });
    return;
  }
  const pick = (enc, done) => {
    if (!enc) return done(found, null);
    // The copy must be a file of the folder too, or the plain file goes.
    inside(found.real + (enc === "br" ? ".br" : ".gz"), (copy) => (copy ? done(copy, enc) : done(found, null)));
  };
  pick(encodingFor(req, entry.encodings), (file, enc) => {
    try {
      const etag = etagOf(file.st, enc);
      const headers = { "X-Content-Type-Options": "nosniff", "Cache-Control": cache, "Content-Type": type, ETag: etag,
                        "Last-Modified": found.st.mtime.toUTCString() };
      if (entry.encodings && entry.encodings.length) headers.Vary = "Accept-Encoding";
      if (notModified(req, etag)) {
        res.writeHead(304, headers);
        return res.end();
      }
      if (enc) headers["Content-Encoding"] = enc;
      headers["Content-Length"] = file.st.size;
      res.writeHead(200, headers);
      if (req.method === "HEAD") return res.end();
      const stream = fs.createReadStream(file.real);
      // A file removed or unreadable after its stat ends this response only.
      stream.on("error", () => res.destroy());
      stream.pipe(res);
    } catch (e) {
      console.error(`serve: ${req.url}: ${e.message}`);
      fail(res, 404);
    }
  });
}

const server = http.createServer((req, res) => {
  try {
    if (req.method !== "GET" && req.method !== "HEAD") return fail(res, 404);
    const name = pathOf(req.url);
    if (name === null) return fail(res, 400);
    const files = siteFiles();
    if (!Object.hasOwn(files, name)) return fail(res, 404);
    inside(path.join(root, name), (found) => {
      try {
        if (!found) fail(res, 404);
        else send(req, res, name, found, files[name]);
      } catch (e) {
        console.error(`serve: ${req.url}: ${e.message}`);
        fail(res, 404);
      }
    });
  } catch (e) {
    console.error(`serve: ${req.url}: ${e.message}`);
    fail(res, 400);
  }
});

// A malformed request line or a connection reset is that client's trouble.
server.on("clientError", (err, socket) => {
  if (socket.writable && !socket.destroyed) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
  else socket.destroy();
});

server.listen(Number(port), host, () => {
  const { port: p } = server.address();
  console.log(`serving ${root} at http://${host}:${p}/${qa ? " (QA page: ?eval= on, its own save)" : ""}`);
  if (host === "0.0.0.0") {
    for (const list of Object.values(os.networkInterfaces()))
      for (const a of list || []) if (a.family === "IPv4" && !a.internal) console.log(`  on this network: http://${a.address}:${p}/`);
  }
});
