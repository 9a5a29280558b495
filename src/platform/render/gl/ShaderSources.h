#pragma once

// The GLSL of the renderer. Lighting is worked out in linear light and goes through the tone curve in the surface
// shader itself; fog, sky and sprites are blended afterwards as display colours. So a frame needs no floating-point
// target.
namespace dusk::shaders {

extern const char* const kFrame;     // the frame's constants; goes before every scene shader
extern const char* const kLighting;  // goes before both surface shaders
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

extern const char* const kScreenVertex;  // one triangle that covers the target
extern const char* const kCopyFragment;
extern const char* const kSmoothEdgesFragment;
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
extern const char* const kAddFragment;

}  // namespace dusk::shaders
