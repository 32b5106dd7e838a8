// The underwater scene painter shared by the backgrounds and the splash
// pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "content/builder.h"

namespace databuild {

enum class Plants { Seagrass, Corals, Kelp, Rocks, Fans, Chimneys, Crystals };

// One scene's mood: water from top to bottom, light, ground and plants.
struct Mood {
    uint32_t top, mid, bottom;  // water gradient
    uint32_t light;             // colour of the sun glow and the shafts
    double lightStrength;       // 0..1
    uint32_t sand, sandShade;   // sea floor
    uint32_t far;               // distant silhouettes
    uint32_t plant, plant2;     // plant colours
    Plants plants;
    int glowDots;  // glowing plankton (night scenes)
    uint32_t glowColour;
    uint32_t bottomGlow;  // a warm glow from below (0 none)
    uint64_t seed;
    int jellies = 0;            // glowing jellyfish drifting at the sides
    int landmark = 0;           // the stage's focal landmark (0 none), kept off the middle
};

// The mood of stage 1..12.
const Mood& StageMood(int stage);

// Paints a full 1024 x 768 scene; the middle is kept calm.
void PaintScene(cairo_t* cr, const Mood& m);

// Draws a frame-sized (1024 x 768) opaque picture and writes it as JPEG.
void SaveFrameJpeg(const Context& ctx, const std::string& rel, const std::function<void(cairo_t*)>& draw);

}  // namespace databuild
