/*
 * Sets the light's brightness each frame from smooth noise over time, at an offset drawn once on
 * starting so that lights differ.
 */
#include "play/debug/Lightflicker.h"

#include "platform/core/Noise.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"

namespace dusk {

void Lightflicker::Start() { seed_ = Random::Float(0, 6); }

void Lightflicker::Frame() {
    object().Require<Light>().intensity =
        Lerp(minFlickerIntensity, maxFlickerIntensity, PerlinNoise(seed_, Time::Now()));
}

}  // namespace dusk
