/*
 * Maps each kalvoria-pack command onto the archive, patch and digest library calls. RunPackCommand
 * picks the handler by command name and indexes the positional arguments directly, so it relies on
 * ParsePackOptions having checked their count and build's version. Handlers report failures
 * through ShowResourceMessage and return false. List and Digest print their results to the given
 * stream. Build and ExtractAll create the output folder first, and the long-running commands get a
 * TerminalProgress that draws while they run and ends its line when it goes out of scope.
 */
#include "tools/pack/pack_commands.h"

#include <cstdlib>
#include <filesystem>
#include <iomanip>

#include "core/paths.h"
#include "core/settings_builtin_values.h"
#include "core/text_encoding.h"
#include "resources/archive_builder.h"
#include "resources/archive_reader.h"
#include "resources/archive_unpack.h"
#include "resources/binary_file.h"
#include "resources/file_digest.h"
#include "resources/patch.h"
#include "tools/pack/terminal_progress.h"

namespace kal::pack {
namespace {

using Path = std::filesystem::path;

// An archive's kind, when not given: the maps archive by its name, else graphics.
ResourceKind KindOf(const PackOptions& options, const Path& archive) {
  if (options.kind) return *options.kind;
  // The file name is compared without regard to case, so a maps archive that was renamed or
  // lower-cased is still recognised by name.
  return EqualsIgnoreCase(archive.filename().string(), ArchiveFileName(ResourceKind::Maps)) ? ResourceKind::Maps
                                                                                            : ResourceKind::Graphics;
}

std::shared_ptr<const ArchiveTable> Open(const Path& archive) {
  return OpenArchiveReporting(archive.parent_path(), archive.filename().string());
}

bool List(const Path& archive, std::ostream& out) {
  const auto table = Open(archive);
  if (!table) return false;
  out << "Versión: " << table->Header().Version << "\nEntradas: " << table->Header().FileCount
      << "\nTamaño: " << table->Header().FileSize << "\n";
  for (const ArchiveEntry& entry : table->Entries()) {
    // Each entry gets one aligned row of name, compressed size and uncompressed size; "zlib" marks
    // an entry whose stored size is smaller than its real size, and "tal cual" marks one stored
    // as-is.
    out << std::left << std::setw(18) << EntryNameText(entry.FileName) << std::right << std::setw(11)
        << entry.CompressedSize << std::setw(11) << entry.UncompressedSize
        << (entry.CompressedSize < entry.UncompressedSize ? "  zlib" : "  tal cual") << "\n";
  }
  return true;
}

bool Extract(const Path& archive, const std::string& name, const Path& outFile, ResourceKind kind) {
  const auto table = Open(archive);
  if (!table) return false;
  const ArchiveEntry* entry = table->Find(name);
  if (!entry) {
    ShowResourceMessage("No se encontro el recurso " + name);
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!ExtractTableEntry(*table, *entry, bytes, kind)) return false;
  OutputFile file(false);
  ResourceFailure failure;
  // Create, Write and Commit short-circuit, so `failure` holds the reason from the first step that
  // failed.
  if (file.Create(outFile, &failure) && file.Write(bytes, &failure) && file.Commit(&failure)) return true;
  ShowResourceMessage("No se pudo extraer el archivo binario correctamente. " + ReasonText(failure));
  return false;
}

// Output folders are made when missing; false (after `failureText` + reason) if that fails.
bool MakeFolder(const Path& folder, const std::string& failureText) {
  std::error_code error;
  // Uses the error_code overload so a failure is reported through the resource messages instead of
  // throwing; an existing folder is not an error.
  std::filesystem::create_directories(folder, error);
  if (!error) return true;
  ShowResourceMessage(failureText + ReasonText(FailureFromErrno(error.value())));
  return false;
}

bool Build(const Path& source, const Path& outFolder, int32_t version, ResourceKind kind) {
  if (!MakeFolder(outFolder, "No se pudo crear el archivo binario. ")) return false;
  TerminalProgress progress;
  return BuildArchive(source, outFolder, version, &progress, kind);
}

bool ExtractAll(const Path& archive, const Path& outFolder, ResourceKind kind) {
  if (!MakeFolder(outFolder, "No se pudo extraer el archivo binario correctamente. ")) return false;
  TerminalProgress progress;
  return ExtractAllEntriesFrom(archive, outFolder, &progress, kind);
}

bool Digest(const Path& file, std::ostream& out) {
  const std::string digest = GetFileDigest(file);
  // GetFileDigest's result of 32 spaces is treated as a file that could not be read.
  if (digest == std::string(32, ' ')) {
    ShowResourceMessage("No se pudo leer el archivo " + file.string());
    return false;
  }
  out << digest << "  " << file.string() << "\n";
  return true;
}

}  // namespace

std::string ChooseArchiveKey(const PackOptions& options) {
  // An explicit --key or the environment variable returns before any settings are loaded, so
  // program folder state is touched only on the settings path.
  if (options.key) return *options.key;
  if (const char* key = std::getenv("KALVORIA_ARCHIVE_KEY")) return key;
  const char* home = std::getenv("KALVORIA_HOME");
  if (options.home || home) {
    // --home wins over KALVORIA_HOME when both are given; the program folder is changed globally
    // before the built-in settings are loaded from it.
    SetProgramFolder(options.home ? Path(*options.home) : Path(home));
    LoadBuiltinValueSettings();
  }
  return ArchivePassPhrase();
}

bool RunPackCommand(const PackOptions& options, std::ostream& out) {
  const auto& a = options.arguments;
  const std::string& command = options.command;
  // Build ignores the archive-name rule in KindOf and defaults to graphics. Dereferencing version
  // is valid only because CheckArguments rejects build without it.
  if (command == "build") return Build(a[0], a[1], *options.version, options.kind.value_or(ResourceKind::Graphics));
  if (command == "list") return List(a[0], out);
  if (command == "extract") return Extract(a[0], a[1], a[2], KindOf(options, a[0]));
  if (command == "extract-all") return ExtractAll(a[0], a[1], KindOf(options, a[0]));
  if (command == "make-patch") {
    TerminalProgress progress;
    // The second argument (NUEVO in the usage) is passed before the first (ANTERIOR), followed by
    // the patch path.
    return MakePatchFile(a[1], a[0], a[2], &progress);
  }
  if (command == "apply-patch") {
    TerminalProgress progress;
    return ApplyPatchFile(a[0], a[1], &progress);
  }
  // Digest is reached only when the command is "digest", since CheckArguments leaves no other
  // known command unhandled above.
  return Digest(a[0], out);
}

}  // namespace kal::pack
