// Small operating-system helpers of the shell.
#pragma once

#include <cstdint>
#include <string>

namespace marindel {

constexpr int CSIDL_APPDATA = 26;
extern int ccFlipSync;  // sync argument of ccFlip, starts at 1

void ccCreateMutex(const std::string& name);
void ccSetIcon(const std::string& iconname, int TheWindow);
void ccMinimiseWindow(int hWnd);
void ccEnableMinimize(int64_t hWnd);
void ccEnableMaximize(int64_t hWnd);
std::string ccGetSpecialFolder(int folder_id);
std::string ccGetVersionString();
std::string ccGetSharedUserDataFolder();
void ccFlip();

}  // namespace marindel
