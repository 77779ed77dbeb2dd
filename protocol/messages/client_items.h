/*
 * Defines the inventory and spell-list messages a client sends. Each one is a plain struct: kId is
 * its message id, and Visit hands its fields to a visitor one at a time, so a single visitor type
 * can read or write any of them. The order of the calls inside Visit is the order of the fields in
 * the message.
 */
#pragma once
// Client messages of the inventory and the spell list.
#include <cstdint>

namespace kal {

struct ClientUseItem {
  static constexpr uint8_t kId = 1;
  uint8_t Slot{}, UseKind{};
  int32_t EchoLong{};
  uint8_t EchoByte{};
  template <class V>
  void Visit(V& v) { v(Slot); v(UseKind); v(EchoLong); v(EchoByte); }
};

struct ClientEquipItem {
  static constexpr uint8_t kId = 43;
  uint8_t Slot{};
  template <class V>
  void Visit(V& v) { v(Slot); }
};

struct ClientDrop {
  static constexpr uint8_t kId = 68;
  uint8_t Slot{};
  int16_t Amount{};
  template <class V>
  void Visit(V& v) { v(Slot); v(Amount); }
};

struct ClientDropAt {
  static constexpr uint8_t kId = 171;
  uint8_t X{}, Y{}, Slot{};
  int16_t Amount{};
  template <class V>
  void Visit(V& v) { v(X); v(Y); v(Slot); v(Amount); }
};

struct ClientMoveItem {
  static constexpr uint8_t kId = 174;
  // Constant starts at 1, not zero, so a message built without touching it still carries 1 in its
  // third field; FromSlot and ToSlot default to 0.
  uint8_t FromSlot{}, ToSlot{}, Constant = 1;
  template <class V>
  void Visit(V& v) { v(FromSlot); v(ToSlot); v(Constant); }
};

struct ClientPanelSwitch {
  static constexpr uint8_t kId = 173;
  uint8_t Panel{}, SelectedSlot{};
  int32_t CursorX{}, CursorY{};
  template <class V>
  void Visit(V& v) { v(Panel); v(SelectedSlot); v(CursorX); v(CursorY); }
};

struct ClientSpellDescription {
  static constexpr uint8_t kId = 42;
  uint8_t SpellSlot{};
  template <class V>
  void Visit(V& v) { v(SpellSlot); }
};

struct ClientSpellReorder {
  static constexpr uint8_t kId = 65;
  bool UpperArrow{};
  uint8_t SpellSlot{};
  template <class V>
  void Visit(V& v) { v(UpperArrow); v(SpellSlot); }
};

}  // namespace kal
