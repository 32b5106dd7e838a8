// A list of the game's globals by name, so the harness can dump them
// without knowing any module's internals. Each module registers its own
// globals once, from a static initialiser in its source file.
#pragma once

#include <string>
#include <vector>

namespace marindel {

enum class GlobalType { Int, Float, String, Image, Sound };

struct GlobalEntry {
    std::string name;
    GlobalType type;
    void* ptr;
    std::vector<int> dims;  // empty for a scalar; sizes include index 0
};

std::vector<GlobalEntry>& GlobalRegistry();
// nullptr when no global has that name.
const GlobalEntry* FindGlobal(const std::string& name);
// Scalar int globals by name (0 / no effect for unknown names).
int GetGlobalInt(const std::string& name);
void SetGlobalInt(const std::string& name, int v);

struct GlobalRegistrar {
    GlobalRegistrar(const char* name, GlobalType type, void* ptr, std::vector<int> dims = {}) {
        GlobalRegistry().push_back({name, type, ptr, std::move(dims)});
    }
};

}  // namespace marindel

// Registration helpers used at the bottom of a module's source file:
//   REG_INT(frame); REG_TABLE_INT(cellx, 501); REG_TABLE_INT(pof, 17, 23, 7);
#define MARINDEL_REG_CAT2(a, b) a##b
#define MARINDEL_REG_CAT(a, b) MARINDEL_REG_CAT2(a, b)
#define MARINDEL_REG(name, type, ...) \
    static ::marindel::GlobalRegistrar MARINDEL_REG_CAT(reg_##name##_, __LINE__)(#name, type, (void*)&name, {__VA_ARGS__})
#define REG_INT(name) MARINDEL_REG(name, ::marindel::GlobalType::Int)
#define REG_FLOAT(name) MARINDEL_REG(name, ::marindel::GlobalType::Float)
#define REG_STRING(name) MARINDEL_REG(name, ::marindel::GlobalType::String)
#define REG_TABLE_INT(name, ...) MARINDEL_REG(name, ::marindel::GlobalType::Int, __VA_ARGS__)
#define REG_TABLE_FLOAT(name, ...) MARINDEL_REG(name, ::marindel::GlobalType::Float, __VA_ARGS__)
#define REG_TABLE_STRING(name, ...) MARINDEL_REG(name, ::marindel::GlobalType::String, __VA_ARGS__)
// Picture and sound handles (scalars or tables) show in dumps as loaded or not.
#define REG_IMAGE(name, ...) MARINDEL_REG(name, ::marindel::GlobalType::Image, __VA_ARGS__)
#define REG_SOUND(name, ...) MARINDEL_REG(name, ::marindel::GlobalType::Sound, __VA_ARGS__)
