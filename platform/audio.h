// Audio calls that belong together. The mixer takes every change made while
// an AudioBatch lives at once (a sound's start with its volume and pan), and
// a sound started inside the batch is recorded for the harness with the
// volume and pan it has when the batch ends.
#pragma once

#include "platform/platform.h"

namespace marindel {

struct AudioBatch {
    AudioBatch();
    ~AudioBatch();
    AudioBatch(const AudioBatch&) = delete;
    AudioBatch& operator=(const AudioBatch&) = delete;
};

}  // namespace marindel
