// The reasons resource error boxes give: Spanish words for the system errors a player
// meets, with the system's number kept for support.
#include <cerrno>

#include "resource_fixture.h"

namespace kal::test {
namespace {

TEST(ResourceMessages, CommonSystemErrorsReadInSpanishAndKeepTheirNumber) {
  const struct {
    int error;
    const char* description;
  } cases[] = {
      {ENOENT, "No se encontró el archivo o la carpeta"},
      {EACCES, "Permiso denegado"},
      {EPERM, "Permiso denegado"},
      {ENOSPC, "No queda espacio en el disco"},
      {EIO, "Error de lectura o escritura en el disco"},
      {EMFILE, "Demasiados archivos abiertos"},
      {ENFILE, "Demasiados archivos abiertos"},
      {EISDIR, "Es una carpeta"},
      {EROFS, "El disco es de solo lectura"},
      {EFBIG, "Archivo demasiado grande"},
  };
  for (const auto& c : cases) {
    const ResourceFailure failure = FailureFromErrno(c.error);
    EXPECT_EQ(failure.number, c.error) << c.description;
    EXPECT_EQ(failure.description, c.description);
    EXPECT_EQ(ReasonText(failure), "Razón: " + std::to_string(c.error) + " : " + c.description);
  }
}

TEST(ResourceMessages, AnyOtherErrorKeepsTheSystemsOwnWords) {
  const ResourceFailure failure = FailureFromErrno(EXDEV);
  EXPECT_EQ(failure.number, EXDEV);
  EXPECT_FALSE(failure.description.empty());
}

}  // namespace
}  // namespace kal::test
