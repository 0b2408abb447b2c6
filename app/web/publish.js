// Lays out the page for serving: node app/web/publish.js BUILT PAGE OUT
//   BUILT  the linker's output (skystunt.js, skystunt.wasm, skystunt.data)
//   PAGE   app/web/page (index.html, sw.js, the icons)
//   OUT    the folder the page is served from (build-web/)
//
// The game's three files get their content's hash in their names, so a
// browser may keep them for a year: a new build has new names, and the page
// that names them (index.html, never cached without asking) is what picks
// the build. The service worker (sw.js) keeps exactly one build for offline
// play; its list of files and the build's id are written into it here, so a
// new build is a new worker, which the browser installs beside the old one.
//
// Every file also gets precompressed copies (.gz, and .br: node's zlib has
// brotli) that the server sends to browsers that accept them. site.json
// lists what the server may serve and how long a browser may keep it.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const NAME = "Sky Stunt";
const SHORT_NAME = "SkyStunt";
const THEME = "#0b1020";  // the page's own background, so the splash and the status bar match it
const ICONS = [192, 512];

// Compressing below this saves less than the header costs.
const MIN_COMPRESS = 256;

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

function hashOf(buf) {
  return crypto.createHash("sha256").update(buf).digest("hex").slice(0, 12);
}

function publish(built, page, out) {
  fs.mkdirSync(out, { recursive: true });
  const site = [];  // { name, type, immutable }
  const write = (name, body, immutable) => {
    fs.writeFileSync(path.join(out, name), body);
    site.push({ name, type: TYPES[path.extname(name)], immutable, body });
  };

  // The game's files under hashed names: what the page's locateFile maps to.
  const files = {};
  for (const base of ["skystunt.wasm", "skystunt.data", "skystunt.js"]) {
    const body = fs.readFileSync(path.join(built, base));
    const ext = path.extname(base);
    const name = `${path.basename(base, ext)}.${hashOf(body)}${ext}`;
    files[base] = name;
    write(name, body, true);
  }
  for (const size of ICONS) write(`icon-${size}.png`, fs.readFileSync(path.join(page, `icon-${size}.png`)), false);

  const build = hashOf(Buffer.from(JSON.stringify(files)));
  const manifest = {
    name: NAME,
    short_name: SHORT_NAME,
    id: "./",
    start_url: "./",
    scope: "./",
    display: "fullscreen",
    orientation: "landscape",
    background_color: THEME,
    theme_color: THEME,
    icons: ICONS.map((s) => ({ src: `icon-${s}.png`, sizes: `${s}x${s}`, type: "image/png", purpose: "any" })),
  };
  write("manifest.webmanifest", JSON.stringify(manifest, null, 2) + "\n", false);

  // The page names this build's files; the template says skystunt.js.
  const template = fs.readFileSync(path.join(page, "index.html"), "utf8");
  if (!template.includes('src="skystunt.js"') || !template.includes("<head>"))
    throw new Error("index.html has no <head> or no skystunt.js script to point at the build");
  const buildMark = `<script>window.skyBuild = ${JSON.stringify({ id: build, files })};</script>`;
  const html = template.replace("<head>", "<head>\n" + buildMark).replace('src="skystunt.js"', `src="${files["skystunt.js"]}"`);
  write("index.html", html, false);

  // What the worker keeps for offline play: the page as "./" is what a
  // launch from the home screen asks for.
  const precache = ["./", "manifest.webmanifest", ...ICONS.map((s) => `icon-${s}.png`), ...Object.values(files)];
  const worker = fs.readFileSync(path.join(page, "sw.js"), "utf8")
                     .replace('"%BUILD%"', JSON.stringify(build))
                     .replace('["%FILES%"]', JSON.stringify(precache));
  if (worker.includes("%BUILD%") || worker.includes("%FILES%")) throw new Error("sw.js keeps a placeholder");
  write("sw.js", worker, false);

  // Precompressed copies, and the list the server serves from.
  const listed = {};
  for (const f of site) {
    const entry = { type: f.type, immutable: f.immutable, encodings: [] };
    for (const ext of [".gz", ".br"]) fs.rmSync(path.join(out, f.name + ext), { force: true });
    if (f.body.length >= MIN_COMPRESS && f.type !== "image/png") {
      const br = zlib.brotliCompressSync(f.body, {
        params: {
          [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: f.body.length,
          [zlib.constants.BROTLI_PARAM_MODE]: f.type.startsWith("text/") ? zlib.constants.BROTLI_MODE_TEXT
                                                                         : zlib.constants.BROTLI_MODE_GENERIC,
        },
      });
      const gz = zlib.gzipSync(f.body, { level: 9 });
      for (const [enc, body] of [["br", br], ["gzip", gz]]) {
        if (body.length >= f.body.length) continue;
        fs.writeFileSync(path.join(out, f.name + (enc === "br" ? ".br" : ".gz")), body);
        entry.encodings.push(enc);
      }
    }
    listed["/" + f.name] = entry;
  }
  fs.writeFileSync(path.join(out, "site.json"), JSON.stringify({ build, files: listed }, null, 2) + "\n");

  // Builds before this one: their hashed files and copies go (the worker of a
  // player who is still on one fetches nothing more from the server).
  const keep = new Set(site.map((f) => f.name));
  for (const name of fs.readdirSync(out)) {
    const m = /^(skystunt\.[0-9a-f]{12}\.(js|wasm|data))(\.gz|\.br)?$/.exec(name);
    if (m && !keep.has(m[1])) fs.rmSync(path.join(out, name), { force: true });
  }
  // The unhashed names of older layouts would only confuse a reader of the folder.
  for (const base of ["skystunt.js", "skystunt.wasm", "skystunt.data"]) fs.rmSync(path.join(out, base), { force: true });
  return { build, files, site: listed };
}

if (require.main === module) {
  const [built, page, out] = process.argv.slice(2);
  if (!built || !page || !out) {
    console.error("usage: node publish.js BUILT PAGE OUT");
    process.exit(2);
  }
  try {
    const r = publish(built, page, out);
    console.error(`published build ${r.build}: ${Object.values(r.files).join(" ")}`);
  } catch (e) {
    console.error(`publish: ${e.message}`);
    process.exit(1);
  }
}

module.exports = { publish };
