#pragma once
// MD5 of a file's contents.
#include <filesystem>
#include <string>

namespace kal {

// 32 lower-case hexadecimal digits; 32 spaces when the file cannot be read, which no
// stored digest matches.
std::string GetFileDigest(const std::filesystem::path& path);

}  // namespace kal
