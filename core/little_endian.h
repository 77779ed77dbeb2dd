#pragma once
// Little-endian numbers, the byte order of the wire and of every data and settings file.
// Spelled out byte by byte so that they hold on any host; the compiler turns each into a
// single load or store.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kal {

template <std::unsigned_integral U, size_t... I>
U LoadLittle(const uint8_t* p, std::index_sequence<I...>) {
  return static_cast<U>((static_cast<U>(static_cast<U>(p[I]) << (8 * I)) | ...));
}
template <std::unsigned_integral U>
U LoadLittle(const uint8_t* p) {
  return LoadLittle<U>(p, std::make_index_sequence<sizeof(U)>{});
}

template <std::unsigned_integral U, size_t... I>
void StoreLittle(U value, uint8_t* out, std::index_sequence<I...>) {
  ((out[I] = static_cast<uint8_t>(value >> (8 * I))), ...);
}
template <std::unsigned_integral U>
void StoreLittle(U value, uint8_t* out) {
  StoreLittle(value, out, std::make_index_sequence<sizeof(U)>{});
}

}  // namespace kal
