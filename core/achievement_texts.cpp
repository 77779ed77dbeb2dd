/*
 * Builds the text shown for one achievement from a fixed table of title, description and optional
 * reward strings. The table's size is kAchievementCount, so a row beyond that count fails to
 * compile. AchievementText is the only way out of the table; it checks the index and joins the
 * row's strings with "\r\n".
 */
#include "core/achievement_texts.h"

#include <array>

namespace kal {
namespace {

// One table row. Every row sets title and description; only reward may be nullptr.
struct Achievement {
  const char* title;
  const char* description;
  const char* reward;  // nullptr: none
};

// Rows 11 to 23 keep the blank that ends their reward.
constexpr std::array<Achievement, kAchievementCount> kAchievements{{
    {"REGISTRADO", "Logro otorgado como agradecimiento por jugar KalvoriaMO", "Recompensa: 10.000 monedas de oro"},
    {"NIVEL M\xC3\x81" "XIMO", "Logro otorgado como recompensa por alcanzar el nivel m\xC3\xA1" "ximo.", "Recompensa: 1.000.000 monedas de oro"},
    {"FUNDADOR", "Logro otorgado por haber fundado un clan.", nullptr},
    {"USUARIO ORO", "Logro otorgado a los usuarios ORO.", nullptr},
    {"USUARIO PREMIUM", "Logro otorgado a los usuarios PREMIUM.", nullptr},
    {"100 FRAGS", "Logro otorgado por alcanzar los 100 Frags", "Recompensa: 250.000 monedas de oro"},
    {"200 FRAGS", "Logro otorgado por alcanzar los 200 Frags", "Recompensa: 500.000 monedas de oro"},
    {"400 FRAGS", "Logro otorgado por alcanzar los 400 Frags", "Recompensa: 750.000 monedas de oro"},
    {"800 FRAGS", "Logro otorgado por alcanzar los 800 Frags", "Recompensa: 1.000.000 monedas de oro"},
    {"1600 FRAGS", "Logro otorgado por alcanzar los 1600 Frags", "Recompensa: 2.000.000 monedas de oro"},
    {"5000 FRAGS", "Logro otorgado por alcanzar los 5000 Frags", "Recompensa: 4.000.000 monedas de oro y 500 KVP"},
    {"5 RETOS", "Logro otorgado por alcanzar los 5 Retos GANADOS", "Recompensa: 150.000 monedas de oro "},
    {"10 RETOS", "Logro otorgado por alcanzar los 10 Retos GANADOS", "Recompensa: 300.000 monedas de oro "},
    {"50 RETOS", "Logro otorgado por alcanzar los 50 Retos GANADOS", "Recompensa: 500.000 monedas de oro "},
    {"100 RETOS", "Logro otorgado por alcanzar los 100 Retos GANADOS", "Recompensa: 600.000 monedas de oro "},
    {"250 RETOS", "Logro otorgado por alcanzar los 250 Retos GANADOS", "Recompensa: 1.000.000 monedas de oro "},
    {"1000 RETOS", "Logro otorgado por alcanzar los 1000 Retos GANADOS", "Recompensa: 3.500.000 monedas de oro "},
    {"5 EVENTOS", "Logro otorgado por alcanzar los 5 Eventos GANADOS", "Recompensa: 300.000 monedas de oro "},
    {"10 EVENTOS", "Logro otorgado por alcanzar los 10 Eventos GANADOS", "Recompensa: 500.000 monedas de oro "},
    {"20 EVENTOS", "Logro otorgado por alcanzar los 20 Eventos GANADOS", "Recompensa: 600.000 monedas de oro "},
    {"30 EVENTOS", "Logro otorgado por alcanzar los 30 Eventos GANADOS", "Recompensa: 700.000 monedas de oro "},
    {"40 EVENTOS", "Logro otorgado por alcanzar los 40 Eventos GANADOS", "Recompensa: 800.000 monedas de oro "},
    {"50 EVENTOS", "Logro otorgado por alcanzar los 50 Eventos GANADOS", "Recompensa: 900.000 monedas de oro "},
    {"100 EVENTOS", "Logro otorgado por alcanzar los 100 Eventos GANADOS", "Recompensa: 1.000.000 monedas de oro "},
}};

}  // namespace

// Joins the row's parts with "\r\n": index 0 gives three lines (title, description, reward), while
// index 2, whose reward is nullptr, gives two lines and no trailing break.
std::string AchievementText(size_t achievement) {
  // size_t cannot be negative, so this one test rejects every bad index, from 24 upward, with an
  // empty string.
  if (achievement >= kAchievements.size()) return {};
  const Achievement& a = kAchievements[achievement];
  // Wrapping the title in std::string makes the first operand a string, so the following + calls
  // append instead of adding two char pointers.
  std::string text = std::string(a.title) + "\r\n" + a.description;
  // A reward row also adds its trailing blank to the text unchanged.
  if (a.reward) text += std::string("\r\n") + a.reward;
  return text;
}

}  // namespace kal
