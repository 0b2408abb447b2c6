/*
 * Shades the scene with three programs kept as source text: lit and coloured surfaces, a
 * depth-only pass, and the sky. The surface vertex stage hands world position, normal, shifted
 * texture coordinates, tint and shadow-space position to its fragment stage, which adds sun, local
 * lights, coat and fog. The depth program builds its model matrix from the same attributes 4..7,
 * so those locations must stay equal in both programs. The sky reads no vertex attributes and
 * builds its triangle from gl_VertexID 0..2. Its gradient above the horizon uses the same 0.5
 * power as environment(), so changing one alone makes reflections disagree with the sky.
 */
#pragma once
// GLSL bodies of the 3D passes (the version header is added by GlShader).
namespace desktop::shaders {

// Lit/unlit/transparent/emissive/water surfaces share one program; uKind
// picks the look. Instance attributes 4..8 carry the model matrix and tint;
// merged static batches leave them constant (identity, white).
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aM0;
layout(location = 5) in vec4 aM1;
layout(location = 6) in vec4 aM2;
layout(location = 7) in vec4 aM3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPos;
void main() {
  mat4 model = mat4(aM0, aM1, aM2, aM3);
  vec4 world = model * vec4(aPos, 1.0);
  mat3 m3 = mat3(model);
  // Rotation times scale: dividing by the squared column lengths gives the
  // inverse-transpose without inverting a matrix per vertex.
  vec3 sq = vec3(dot(m3[0], m3[0]), dot(m3[1], m3[1]), dot(m3[2], m3[2]));
  vNormal = m3 * (aNormal / max(sq, vec3(1e-8)));
  vWorld = world.xyz;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = aColor * aTint;
  vShadowPos = uShadowMatrix * world;
  gl_Position = uViewProj * world;
}
)";

// Kinds 1 and 3 skip all lighting but still take fog and the mirror fade. uLightCount must not
// exceed kMaxLights, since the loop indexes the arrays without a check. A local light falls off
// squared: at half its range it gives 0.25. sunShadow tests against 0..1, so uShadowMatrix must
// already map clip space there; points outside the box count as lit. If its four samples sum to 2
// at strength 0.6, the sun keeps 0.7. uMirror.z must be above zero for a reflection: with opacity
// 0.5 and fade depth 2, a point 1 below the floor gets alpha times 0.25.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPos;
out vec4 fragColor;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform int uKind;            // 0 lit, 1 unlit, 2 transparent, 3 emissive, 5 water
uniform vec3 uSunDir;         // the way the sunlight travels
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec3 uFog;            // start, end, on
uniform float uSmoothness;
uniform float uMetallic;
uniform vec3 uEmission;
uniform vec3 uSkyColor;
uniform vec3 uSkyZenith;
uniform float uTime;
uniform float uClearCoat;     // 0 none .. 1 a full glossy coat that mirrors the sky
uniform vec3 uMirror;         // a reflection in a polished floor: opacity (0: not one), the floor's height, fade depth
// Point and spot lights near the camera: position and range; colour times
// intensity and the cosine of the cone's edge (-1: no cone); the cone's axis.
const int kMaxLights = 12;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];
uniform vec4 uLightColor[kMaxLights];
uniform vec3 uLightDir[kMaxLights];

vec3 localLights(vec3 n, vec3 albedo) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 d = uLightPos[i].xyz - vWorld;
    float dist = length(d);
    float range = uLightPos[i].w;
    if (dist >= range) continue;
    vec3 l = d / max(dist, 1e-4);
    float fall = 1.0 - dist / range;
    fall *= fall;
    float cone = 1.0;
    if (uLightColor[i].w > -0.5) {
      float c = dot(-l, uLightDir[i]);
      cone = smoothstep(uLightColor[i].w, mix(uLightColor[i].w, 1.0, 0.35), c);
    }
    float ndl = max(dot(n, l), 0.0) * 0.85 + 0.15;
    sum += albedo * uLightColor[i].rgb * (ndl * fall * cone);
  }
  return sum;
}

// The game's own sky as an environment: the same gradient the sky pass
// paints, the sea's blue below the horizon, and the sun's disc.
vec3 environment(vec3 d) {
  vec3 sky = mix(uSkyColor, uSkyZenith, pow(clamp(d.y, 0.0, 1.0), 0.5));
  vec3 below = mix(uSkyColor * 0.8, vec3(0.06, 0.22, 0.36) * (0.35 + 0.65 * uSunColor), clamp(-d.y * 5.0, 0.0, 1.0));
  vec3 c = d.y >= 0.0 ? sky : below;
  return c + uSunColor * pow(max(dot(d, -uSunDir), 0.0), 600.0) * 6.0;
}

float sunShadow(vec3 n) {
  if (uShadowStrength <= 0.0) return 1.0;
  vec3 p = vShadowPos.xyz / vShadowPos.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
  p.z -= 0.0015 + 0.004 * slope;
  float s = 0.0;
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
  return mix(1.0, s * 0.25, uShadowStrength);
}

void main() {
  vec4 albedo = texture(uTex, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCamPos - vWorld);
  float camDist = length(uCamPos - vWorld);
  if (uKind == 5) {
    // The ripple picture again, turned and at an unrelated scale, drifting
    // the other way: where the two tiles cross no repeat lines up. Far off
    // the ripples give way to the water's own colour.
    vec2 w = vWorld.xz;
    vec2 uv2 = mat2(0.8, -0.6, 0.6, 0.8) * w * 0.0137 + vec2(-0.011, 0.007) * uTime;
    vec2 uv3 = mat2(0.28, 0.96, -0.96, 0.28) * w * 0.0041 + vec2(0.004, 0.003) * uTime;
    vec3 ripples = (texture(uTex, vUv).rgb * 0.34 + texture(uTex, uv2).rgb * 0.33 + texture(uTex, uv3).rgb * 0.33);
    ripples = mix(ripples, vec3(0.2, 0.5, 0.75), smoothstep(40.0, 350.0, camDist) * 0.8);
    albedo.rgb = ripples * vColor.rgb;
    // Swell from wave trains along unrelated directions (axis-aligned ones
    // beat into a grid), calming with distance where they would shimmer.
    float t = uTime * 1.3;
    float calm = 1.0 - 0.8 * smoothstep(30.0, 260.0, camDist);
    float w1 = dot(w, vec2(0.8, 0.6)) * 0.74, w2 = dot(w, vec2(-0.5, 0.866)) * 1.13, w3 = dot(w, vec2(0.28, -0.96)) * 0.53;
    float w4 = dot(w, vec2(-0.96, -0.28)) * 0.21;
    vec2 slope = vec2(0.8, 0.6) * 0.07 * cos(w1 + t) + vec2(-0.5, 0.866) * 0.05 * cos(w2 - t * 1.4) +
                 vec2(0.28, -0.96) * 0.05 * cos(w3 + t * 0.8) + vec2(-0.96, -0.28) * 0.04 * cos(w4 - t * 0.5);
    n = normalize(n + vec3(slope.x, 0.0, slope.y) * calm);
  }
  vec3 color;
  if (uKind == 1) {
    color = albedo.rgb;
  } else if (uKind == 3) {
    color = albedo.rgb + uEmission;
  } else {
    vec3 l = -uSunDir;
    float ndl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float gloss = mix(6.0, 96.0, uSmoothness);
    float highlight = pow(max(dot(n, h), 0.0), gloss) * (0.08 + 0.6 * uSmoothness * uSmoothness);
    float sh = sunShadow(n);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 diffuseColor = albedo.rgb * (1.0 - 0.6 * uMetallic);
    vec3 highlightColor = mix(vec3(1.0), albedo.rgb, uMetallic);
    color = diffuseColor * (ambient + uSunColor * ndl * sh) + highlightColor * uSunColor * highlight * sh;
    if (uLightCount > 0) color += localLights(n, diffuseColor);
    if (uClearCoat > 0.0) {
      // A clear coat over the base: it mirrors the sky by the Fresnel term,
      // faintly head-on and strongly at grazing angles; a metal tints what
      // it mirrors with its own colour.
      float ndv = max(dot(n, v), 0.0);
      float fresnel = 0.04 + 0.96 * pow(1.0 - ndv, 5.0);
      vec3 env = environment(reflect(-v, n)) * mix(vec3(1.0), albedo.rgb, uMetallic) * mix(1.0, sh, 0.5);
      float k = uClearCoat * mix(0.05 + 0.15 * uMetallic, 1.0, fresnel);
      color = mix(color, env, k * 0.8);
      if (uKind == 2) albedo.a = max(albedo.a, min(1.0, fresnel * uClearCoat * 1.2));
    }
    if (uKind == 5) {
      float fresnel = pow(1.0 - max(dot(n, v), 0.0), 3.0);
      color = mix(color, uSkyColor, 0.15 + 0.55 * fresnel);
      albedo.a = max(albedo.a, 0.82);
    }
  }
  float f = uFog.z * clamp((camDist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  // A reflection fades out with its depth below the floor, as a polished
  // floor's own blur would blur it away.
  float alpha = albedo.a;
  if (uMirror.x > 0.0) alpha *= uMirror.x * clamp(1.0 - (uMirror.y - vWorld.y) / uMirror.z, 0.0, 1.0);
  fragColor = vec4(mix(color, uFogColor, f), alpha);
}
)";

// Takes only position and the model matrix, so a mesh's normals, texture coordinates and colours
// play no part here. mat4() takes its arguments as columns, which makes aM3 the translation: with
// identity in the other columns and aM3 = (10, 0, 0, 1), a vertex at (1, 0, 0) lands at (11, 0,
// 0). The model product has to stay the same as in the surface vertex stage; if one moved a vertex
// and the other did not, the stored depth would no longer match vShadowPos and shadows would come
// away from their objects.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aM0;
layout(location = 5) in vec4 aM1;
layout(location = 6) in vec4 aM2;
layout(location = 7) in vec4 aM3;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0)); }
)";

// The useful result is the depth that rasterising writes from gl_Position; the constant white
// matters only where a colour buffer is attached, and ShadowMap's framebuffer has its draw buffer
// set to none. There is no texture lookup and no discard, so a triangle writes depth over its
// whole area even where its picture is see-through. Adding a cut-out here would also need texture
// coordinates passed on by the depth vertex stage.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The sky: a triangle covering the screen at the far plane; the view ray of
// each pixel picks the gradient, the sun or moon and, at night, the stars.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the near-plane point to the far-plane point, each divided by its own w.
// An orthographic camera has parallel rays and would get one flat colour, so there the screen
// height picks the direction: y before normalising runs from -0.35 at the bottom to 0.85 at the
// top. At h = 0.25 the sky is halfway to the zenith, as the root of 0.25 is 0.5; at h = -0.25 the
// ground colour is full. uToSun points towards the sun, opposite in sense to the surface shader's
// uSunDir. Stars sit in the few direction cells whose hash passes 0.9965, and none appear close to
// the horizon.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uNight;
uniform int uOrtho;

float hash3(vec3 p) {
  p = fract(p * vec3(443.897, 441.423, 437.195));
  p += dot(p, p.yzx + 19.19);
  return fract((p.x + p.y) * p.z);
}

void main() {
  vec3 dir;
  if (uOrtho == 1) {
    dir = normalize(vec3(0.0, vNdc.y * 0.6 + 0.25, 1.0));
  } else {
    vec4 a = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    dir = normalize(a.xyz / a.w - b.xyz / b.w);
  }
  float h = dir.y;
  vec3 col = h >= 0.0 ? mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.5))
                      : mix(uHorizon, uGround, pow(clamp(-h * 4.0, 0.0, 1.0), 0.7));
  float sd = max(dot(dir, uToSun), 0.0);
  if (uNight > 0.5) {
    col += vec3(0.9, 0.92, 1.0) * smoothstep(0.9993, 0.9996, sd) + vec3(0.12, 0.14, 0.2) * pow(sd, 30.0);
    vec3 cell = floor(dir * 220.0);
    float r = hash3(cell);
    if (r > 0.9965 && h > 0.02) {
      vec3 c = (cell + 0.5) / 220.0;
      float star = smoothstep(0.0035, 0.0, length(normalize(c) - dir));
      col += vec3(star) * (0.6 + 0.4 * fract(r * 917.0)) * uNight;
    }
  } else {
    col += uSunColor * (smoothstep(0.9985, 0.9992, sd) * 3.0 + pow(sd, 14.0) * 0.35 + pow(sd, 3.0) * 0.08);
  }
  fragColor = vec4(col, 1.0);
}
)";

}  // namespace desktop::shaders
