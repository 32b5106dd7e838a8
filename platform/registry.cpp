#include "platform/registry.h"

namespace marindel {

std::vector<GlobalEntry>& GlobalRegistry() {
    static std::vector<GlobalEntry> entries;
    return entries;
}

}  // namespace marindel
