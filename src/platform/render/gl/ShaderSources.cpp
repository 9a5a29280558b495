/*
 * Holds the GLSL as text fragments that are joined with #define lines to make each variant of a
 * program. Scene shaders read the shared Frame block, and the surface pair calls Shade either per
 * vertex or per pixel, as PER_VERTEX decides. Surfaces leave their shader as display colours with
 * fog already mixed in, and the screen passes then read finished pictures through one common
 * vertex stage. Attribute slots are the same throughout (0 position, 1 normal, 2 uv, 3 colour), so
 * one vertex layout serves all the programs that take vertices; a change to a slot must be made in
 * each of them.
 */
#include "platform/render/gl/ShaderSources.h"

namespace dusk::shaders {

// Mirrors FrameConstants in Lighting.cpp.
const char* const kFrame = R"(
layout(std140) uniform Frame {
    mat4 toShadowMap;
    vec4 eye;           // w: how bright flickering lamps are just now, less 1
    vec4 toSun;
    vec4 sunLight;
    vec4 middleLight;   // ambient, on a wall
    vec4 upwardLight;   // how much more of it on a floor
    vec4 rimLight;      // w: the fill
    vec4 fogColor;      // w: the distance at which it hides half
    vec4 fogSunGlow;    // w: how much further that is for each metre of height
    vec4 toLampMap;     // scale in xy, offset in zw
};
)";

// The lamp maps' encodings are those of LampMap.cpp.
const char* const kLighting = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D lampLight;
uniform sampler2D lampOrigin;
uniform vec3 finish;  // roughness, metallic, rim

const float kGlow = 2.2;  // the light that a self-lit surface seems to be in

struct Shading {
    vec3 diffuse;
    vec3 shine;
    vec4 fog;
};

float Highlight(vec3 mirrored, vec3 toLight, float tightness) {
    float along = max(dot(mirrored, toLight), 0.0);
    float lobe = along / (tightness - tightness * along + along);
    return lobe * lobe;
}

Shading Shade(vec3 position, vec3 normal) {
    vec3 sight = position - eye.xyz;
    float range = length(sight);
    sight *= 1.0 / range;

#ifdef SUNLESS
    vec3 sun = vec3(0.0);
#else
    vec3 inShadowMap = (toShadowMap * vec4(position + normal * 0.09, 1.0)).xyz;
    vec3 sun = sunLight.rgb * textureLod(shadowMap, inShadowMap, 0.0);
#endif

    vec2 inLampMap = position.xz * toLampMap.xy + toLampMap.zw;
    vec4 pool = textureLod(lampLight, inLampMap, 0.0);
#ifdef COARSE_LAMPS
    vec3 toLamp = vec3(0.0, 0.85, 0.0) - 0.3 * sight;
    float belowTop = clamp(1.5 - position.y / 6.0, 0.0, 0.92);
#else
    vec4 origin = textureLod(lampOrigin, inLampMap, 0.0);
    vec3 toLamp = origin.xyz * vec3(32.0, 16.0, 32.0) - vec3(16.0, position.y, 16.0);
    float belowTop = clamp(1.0 + toLamp.y / (origin.w * 16.0 + 0.3), 0.0, 1.0);
    toLamp *= inversesqrt(dot(toLamp, toLamp) + 0.01);
#endif
    vec3 lamp = pool.rgb * pool.rgb * (8.0 * belowTop * belowTop * (1.0 + pool.a * eye.w));

    Shading result;
    result.diffuse = middleLight.rgb + upwardLight.rgb * normal.y + sun * max(dot(normal, toSun.xyz), 0.0)
                   + lamp * max(dot(normal, toLamp) * 0.72 + 0.28, 0.06);
    result.shine = vec3(0.0);

    float facing = clamp(-dot(normal, sight), 0.0, 1.0);
    float grazing = (1.0 - facing) * (1.0 - facing);
#ifdef SHINY
    vec3 mirrored = reflect(sight, normal);
    float gloss = 1.0 - finish.x;
    float tightness = 2.0 + 60.0 * gloss * gloss * gloss;
    vec3 surroundings = (middleLight.rgb + upwardLight.rgb) * clamp(mirrored.y * 2.4 + 0.9, 0.5, 1.6);
    vec3 highlights = sun * Highlight(mirrored, toSun.xyz, tightness) + lamp * Highlight(mirrored, toLamp, tightness);
    result.shine = (surroundings * 0.6 + highlights * (1.0 + 3.0 * gloss))
                 * (gloss * (0.05 + 0.14 * finish.y + 0.3 * grazing * grazing));
#endif
#ifdef ACCENTED
    // Far characters need the help; near ones look better in the light of the place.
    float help = 0.45 + min(range / 45.0, 0.55);
    float fill = max(facing * 0.75 + normal.y * 0.45, 0.1) * rimLight.w;
    result.diffuse += (vec3(0.9, 1.0, 1.1) * fill + rimLight.rgb * (1.5 * finish.z * grazing)) * help;
    result.shine += rimLight.rgb * (finish.z * help * grazing * grazing * (0.14 + 0.1 * normal.y));
    range *= 1.0 - 0.3 * finish.z;
#endif

    // The air glows towards the sun, as the sky's horizon does.
    float sunward = max(dot(sight, toSun.xyz), 0.0);
    sunward *= sunward;
    float clear = max(1.0 - range * 0.293 / (fogColor.w + max(position.y, 0.0) * fogSunGlow.w), 0.0);
    result.fog = vec4(fogColor.rgb + fogSunGlow.rgb * (sunward * sunward), 1.0 - clear * clear);
    return result;
}
)";

// With PER_VERTEX the lighting is finished here and only interpolated afterwards; otherwise
// position, normal and colour go on for Shade to run per pixel. Unless the surface is a cut-out, a
// vertex alpha below 1 means self-lit: at 0.25, unlit is 0.75, so the light is three quarters
// kGlow and the fog is scaled by 1 - 0.6 * 0.75 = 0.55. The fragment shader's 0.4 + 0.6 * alpha
// gives the same 0.55, and the two must stay in step. Normals go through toWorld itself, not its
// inverse transpose, which suits rotation and even scaling. vShine is written only when ACCENTED,
// the one case where it is read.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 toWorld;
uniform mat4 toClip;
uniform vec4 tint;

#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef PER_VERTEX
out vec4 vLit;
out vec4 vFog;
out vec3 vShine;
#else
out vec4 vColor;
out vec3 vPosition;
out vec3 vNormal;
#endif

void main() {
    vec4 world = vec4((toWorld * vec4(position, 1.0)).xyz, 1.0);
    gl_Position = toClip * world;
#ifdef TEXTURED
    vUv = uv;
#endif
#ifdef PER_VERTEX
    Shading shading = Shade(world.xyz, normalize(mat3(toWorld) * normal));
#ifdef CUT_OUT
    float unlit = 0.0;
#else
    float unlit = 1.0 - color.a;
#endif
    vLit = vec4(color.rgb * tint.rgb * mix(shading.diffuse, vec3(kGlow), unlit), color.a);
    vFog = vec4(shading.fog.rgb, shading.fog.a * (1.0 - 0.6 * unlit));
#ifdef ACCENTED
    vShine = shading.shine;
#endif
#else
    vColor = color * tint;
    vPosition = world.xyz;
    vNormal = mat3(toWorld) * normal;
#endif
}
)";

// Textures are decoded to linear light, lit, given emission, tone-mapped, encoded for display and
// only then mixed with fog, whose colour is already a display colour. The two curve fits undo each
// other closely: 0.5 decodes to about 0.219 and encodes back to about 0.503. Normals are flipped
// on back faces, so per-pixel lighting works from either side of a sheet. In the SHINY case black
// paint still keeps a quarter of the shine. Alpha is a hole test for cut-outs, opacity for blended
// surfaces and, per pixel, the share of real light for the rest. The clamp at zero also keeps sqrt
// off negative input, where its result is undefined.
const char* const kSurfaceFragment = R"(
uniform vec4 emission;  // w: the alpha below which a cut-out is a hole
#ifdef TEXTURED
uniform sampler2D colorMap;
uniform sampler2D emissionMap;
in vec2 vUv;
#endif
#ifdef PER_VERTEX
in vec4 vLit;
in vec4 vFog;
in vec3 vShine;
#else
in vec4 vColor;
in vec3 vPosition;
in vec3 vNormal;
#endif
out vec4 pixel;

// Close fits of the sRGB curve, far cheaper on a CPU than a power or an sRGB texture.
vec3 FromDisplay(vec3 color) { return color * color * (0.75 + 0.25 * color); }
vec3 ToDisplay(vec3 color) {
    vec3 root = sqrt(color);
    return root * (1.14 - 0.14 * root);
}

vec3 Filmic(vec3 light) {
    return min(light * (1.23 * light + 0.1) / (light * (1.19 * light + 0.413) + 0.14), 1.0);
}

void main() {
    vec4 paint = vec4(1.0);
    vec3 emitted = emission.rgb * kGlow;
#ifdef TEXTURED
    paint = texture(colorMap, vUv);
    paint.rgb = FromDisplay(paint.rgb);
#endif
#ifdef EMISSION_MAP
    emitted *= FromDisplay(texture(emissionMap, vUv).rgb);
#endif

#ifdef PER_VERTEX
    vec3 light = paint.rgb * vLit.rgb;
#ifdef ACCENTED
    light += vShine;
#endif
    vec4 fog = vFog;
    float alpha = paint.a * vLit.a;
#else
    Shading shading = Shade(vPosition, normalize(gl_FrontFacing ? vNormal : -vNormal));
    vec4 fog = shading.fog;
    paint *= vColor;
#if defined(CUT_OUT) || defined(BLENDED)
    float alpha = paint.a;
#else
    float alpha = 1.0;
    shading.diffuse = mix(vec3(kGlow), shading.diffuse, vColor.a);
    fog.a *= 0.4 + 0.6 * vColor.a;
#endif
    vec3 light = paint.rgb * shading.diffuse;
#ifdef SHINY
    // Grime and baked occlusion are dark, and dull the shine with the colour.
    light += shading.shine * min(0.25 + paint.rgb * (4.0 + 8.0 * finish.y), 1.0 + 2.0 * finish.y * paint.rgb);
#else
    light += shading.shine;
#endif
#endif

#ifdef CUT_OUT
    if (alpha < emission.w) discard;
#endif
#ifndef BLENDED
    alpha = 1.0;
#endif
    // Multisampling carries values a little past a triangle's edge, and so below zero.
    pixel = vec4(mix(ToDisplay(Filmic(max(light + emitted, 0.0))), fog.rgb, fog.a), alpha);
}
)";

// There is no toWorld here, so vertices must already stand in the space that toClip starts from;
// for the shadow map that is world space. The uv is passed on for the cut-out variant's hole test.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 toClip;
out vec2 vUv;
void main() {
    vUv = uv;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// No colour is written, because the depth comes from rasterising alone. The cut-out variant has to
// discard its holes, or leaves would cast the shadow of their whole card. Its threshold is fixed
// at 0.5, while the surface shader takes its own from emission.w, so the two outlines agree
// exactly only at that value. Without CUT_OUT the texture is not read and none need be bound.
const char* const kDepthFragment = R"(
uniform sampler2D colorMap;
in vec2 vUv;
void main() {
#ifdef CUT_OUT
    if (texture(colorMap, vUv).a < 0.5) discard;
#endif
}
)";

// A w of 0 drops the camera's translation, so the dome stays centred on the eye however far the
// player walks, and the vertex position doubles as the direction of sight. Depth is set to
// 0.999999 of w, just inside the far plane: at exactly w, rounding could clip the sky, and any
// smaller ratio could bring it in front of distant scenery.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 toClip;
out vec3 vSight;
out vec2 vUv;
void main() {
    vSight = position;
    vUv = uv;
    vec4 clip = toClip * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
)";

// The painted sky is soft; what must be sharp (the disc, the stars) is added here, behind the clouds.
const char* const kSkyFragment = R"(
uniform sampler2D colorMap;  // alpha: how clear the sky is
uniform vec4 disc;           // colour, 1 / radius
uniform vec3 night;          // stars, craters
in vec3 vSight;
in vec2 vUv;
out vec4 pixel;

vec3 Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}

float Star(vec3 sight) {
    vec2 place = sight.xz / (1.0 + abs(sight.y)) * 70.0;
    vec3 chance = Hash(floor(place) + 200.0);
    vec2 offset = fract(place) - 0.15 - 0.7 * chance.xy;
    float brightness = chance.z * chance.z;
    brightness *= brightness;
    return max(1.0 - dot(offset, offset) * 190.0, 0.0) * brightness * brightness;
}

float Blotch(vec3 onDisc, vec3 centre, float tightness) {
    vec3 offset = onDisc - centre;
    return max(1.0 - dot(offset, offset) * tightness, 0.0);
}

void main() {
    vec3 sight = normalize(vSight);
    vec4 painted = textureLod(colorMap, vUv, 0.0);
    vec3 onDisc = (sight - toSun.xyz) * disc.w;
    float inDisc = clamp((1.0 - dot(onDisc, onDisc)) * 9.0, 0.0, 1.0);
    float seas = Blotch(onDisc, vec3(0.25, 0.3, 0.2), 3.0) + Blotch(onDisc, vec3(-0.3, -0.1, -0.25), 4.0)
               + Blotch(onDisc, vec3(0.1, -0.5, 0.1), 9.0);
    vec3 color = painted.rgb + Star(sight) * night.x * painted.a;
    color = mix(color, disc.rgb * (1.0 - seas * night.y), inDisc * painted.a);
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(color + dither / 128.0, 1.0);
}
)";

// Corners arrive already placed, as there is no toWorld, and no normal is read because nothing is
// lit here. The fragment stage multiplies by the picture's alpha but not by the vertex's, so the
// vertex colour must come premultiplied by its own opacity.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// The colour is premultiplied, so an alpha of 0 adds light and both kinds of sprite share one blend mode.
const char* const kSpriteFragment = R"(
uniform sampler2D colorMap;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;
void main() {
    vec4 paint = texture(colorMap, vUv);
    pixel = vec4(paint.rgb * vColor.rgb, vColor.a) * paint.a;
}
)";

// Needs no vertex buffer, only a draw of three vertices. Ids 0, 1 and 2 give uv (0,0), (2,0) and
// (0,2), hence corners (-1,-1), (3,-1) and (-1,3). The part inside the target has uv from 0 to 1,
// and with a single triangle no diagonal seam runs across the picture.
const char* const kScreenVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is forced to 1, whatever the source holds.
const char* const kCopyFragment = R"(
uniform sampler2D colorMap;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = vec4(texture(colorMap, vUv).rgb, 1.0); }
)";

// Softens the stairs of a strong edge, mostly along it. Unfiltered fetches are much the cheapest on a CPU.
const char* const kSmoothEdgesFragment = R"(
uniform sampler2D colorMap;
uniform vec4 amounts;  // xy: one texel
in vec2 vUv;
out vec4 pixel;

vec3 Near(float x, float y) { return textureLod(colorMap, vUv + vec2(x, y) * amounts.xy, 0.0).rgb; }

void main() {
    vec3 here = Near(0.0, 0.0);
    vec3 left = Near(-1.0, 0.0);
    vec3 right = Near(1.0, 0.0);
    vec3 below = Near(0.0, -1.0);
    vec3 above = Near(0.0, 1.0);
    float upright = abs(right.g - left.g) + 0.001;
    float level = abs(above.g - below.g) + 0.001;
    vec3 along = mix(left + right, above + below, 0.2 + 0.6 * upright / (upright + level)) * 0.5;
    pixel = vec4(mix(here, along, clamp((upright + level) * 6.0 - 0.15, 0.0, 0.62)), 1.0);
}
)";

// Subtracting the threshold, rather than cutting at it, lets brightness come in gradually: with
// 0.7, a channel of 0.71 yields 0.01 and one of 0.9 yields 0.2. Channels are treated separately,
// so a coloured light comes out more saturated than it went in.
const char* const kBrightFragment = R"(
uniform sampler2D colorMap;
uniform vec4 amounts;  // x: threshold
in vec2 vUv;
out vec4 pixel;
void main() { pixel = vec4(max(texture(colorMap, vUv).rgb - amounts.x, 0.0), 1.0); }
)";

// Takes the four diagonal corners around the pixel, at plus and minus the reach each way, and
// leaves out the centre. The weights add up to 1, so repeated passes widen the blur without
// changing the overall brightness. The reach is in uv units, so it has to follow the size of the
// picture for the same blur in texels.
const char* const kBlurFragment = R"(
uniform sampler2D colorMap;
uniform vec4 amounts;  // xy: reach
in vec2 vUv;
out vec4 pixel;
void main() {
    vec2 across = vec2(amounts.x, -amounts.y);
    vec4 sum = texture(colorMap, vUv + amounts.xy) + texture(colorMap, vUv - amounts.xy)
             + texture(colorMap, vUv + across) + texture(colorMap, vUv - across);
    pixel = vec4(sum.rgb * 0.25, 1.0);
}
)";

// The emissionMap sampler merely serves as a second input here. An amount of 0 leaves the first
// picture unchanged, and sums above 1 are clipped when the target stores normalised colours.
const char* const kAddFragment = R"(
uniform sampler2D colorMap;
uniform sampler2D emissionMap;
uniform vec4 amounts;  // x: how much of the second picture
in vec2 vUv;
out vec4 pixel;
void main() { pixel = vec4(texture(colorMap, vUv).rgb + texture(emissionMap, vUv).rgb * amounts.x, 1.0); }
)";

}  // namespace dusk::shaders
