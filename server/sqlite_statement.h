/*
 * Wraps one prepared SQLite statement for its lifetime. Parameters are bound by 1-based index,
 * rows are read with Step and the column getters, and Run executes a statement that returns no
 * rows. Preparation failures and unexpected step results throw std::runtime_error with SQLite's
 * message. Run resets the statement and clears its bindings for reuse, while a caller stepping
 * through rows must call Reset itself.
 */
#pragma once
// One prepared SQLite statement with bound parameters, reset after each use, and a plain
// statement run for the schema.
#include <cstdint>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace kal::server {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int i, int64_t v) { sqlite3_bind_int64(stmt_, i, v); return *this; }
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be destroyed right after
    // binding.
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while a row is available.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw std::runtime_error("SQLite: " + error);
  }
  // Runs to completion; false on a constraint failure (a taken name).
  bool Run() {
    const int rc = sqlite3_step(stmt_);
    // Reset comes before the result check, so the statement is ready for reuse even when Run
    // throws.
    Reset();
    if (rc == SQLITE_DONE) return true;
    if (rc == SQLITE_CONSTRAINT) return false;
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) {
    const unsigned char* p = sqlite3_column_text(stmt_, col);
    // A NULL column reads as an empty string; the byte count is used so embedded zero bytes are
    // kept.
    return p ? std::string(reinterpret_cast<const char*>(p), size_t(sqlite3_column_bytes(stmt_, col)))
             : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

inline void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string text = error ? error : "?";
    // The message is copied into text before sqlite3_free releases it.
    sqlite3_free(error);
    throw std::runtime_error("SQLite: " + text);
  }
}

}  // namespace kal::server
