/*
 * Holds the named-globals list that registrars fill during static initialisation, and reads or
 * writes scalar int entries found by name, the first match winning.
 */
#include "platform/registry.h"

namespace marindel {

std::vector<GlobalEntry>& GlobalRegistry() {
    // Function-local, so registrars running from other files' static initialisers find it built
    // whatever their order.
    static std::vector<GlobalEntry> entries;
    return entries;
}

const GlobalEntry* FindGlobal(const std::string& name) {
    for (auto& e : GlobalRegistry())
        if (e.name == name) return &e;
    return nullptr;
}

int GetGlobalInt(const std::string& name) {
    const GlobalEntry* e = FindGlobal(name);
    if (!e || e->type != GlobalType::Int || !e->dims.empty()) return 0;
    return *static_cast<int*>(e->ptr);
}

void SetGlobalInt(const std::string& name, int v) {
    const GlobalEntry* e = FindGlobal(name);
    if (!e || e->type != GlobalType::Int || !e->dims.empty()) return;
    *static_cast<int*>(e->ptr) = v;
}

}  // namespace marindel
