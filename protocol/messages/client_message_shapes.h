#pragma once
// Shapes shared by many client messages: nothing after the id (and sub-id), one text,
// one name, one number. Each message still gets its own name as an alias of one of these.
#include <cstdint>
#include <string>

namespace kal {

template <uint8_t Id>
struct NoFieldMessage {
  static constexpr uint8_t kId = Id;
  template <class V>
  void Visit(V&) {}
};

template <uint8_t Id, uint8_t Sub>
struct NoFieldSubMessage {
  static constexpr uint8_t kId = Id;
  static constexpr uint8_t kSub = Sub;
  template <class V>
  void Visit(V&) {}
};

template <uint8_t Id>
struct TextMessage {
  static constexpr uint8_t kId = Id;
  std::string Text;
  template <class V>
  void Visit(V& v) { v(Text); }
};

template <uint8_t Id>
struct NameMessage {
  static constexpr uint8_t kId = Id;
  std::string Name;
  template <class V>
  void Visit(V& v) { v(Name); }
};

// One number field of type T (uint8_t Byte, int16_t Integer, int32_t Long).
template <uint8_t Id, class T>
struct NumberMessage {
  static constexpr uint8_t kId = Id;
  T Value{};
  template <class V>
  void Visit(V& v) { v(Value); }
};

template <uint8_t Id, uint8_t Sub>
struct SubTextMessage {
  static constexpr uint8_t kId = Id;
  static constexpr uint8_t kSub = Sub;
  std::string Text;
  template <class V>
  void Visit(V& v) { v(Text); }
};

template <uint8_t Id, uint8_t Sub>
struct SubNameMessage {
  static constexpr uint8_t kId = Id;
  static constexpr uint8_t kSub = Sub;
  std::string Name;
  template <class V>
  void Visit(V& v) { v(Name); }
};

template <uint8_t Id, uint8_t Sub, class T>
struct SubNumberMessage {
  static constexpr uint8_t kId = Id;
  static constexpr uint8_t kSub = Sub;
  T Value{};
  template <class V>
  void Visit(V& v) { v(Value); }
};

}  // namespace kal
