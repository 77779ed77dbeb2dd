#pragma once
// A server message made of its id alone.
#include <cstdint>

#define KAL_EMPTY_SERVER_MESSAGE(Name, Id)     \
  struct Msg##Name {                           \
    static constexpr uint8_t kId = Id;         \
    template <class V>                         \
    void Visit(V&) {}                          \
  };
