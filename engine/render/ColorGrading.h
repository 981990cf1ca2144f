#pragma once

#include "engine/render/PostProcessVolume.h"
#include "engine/render/Rasterizer.h"

namespace engine {

// Fills the per-channel tables of a lift/gamma/gain override blended in by
// `weight` (0..1); false when the result leaves every value as it is.
bool BuildGradingTables(const LiftGammaGain& grading, float weight, GradingTables& tables);

}  // namespace engine
