#!/usr/bin/env python3
"""Stores an account with one character standing in the demo town, before the demo server
opens the database (the server adds its later columns itself).
Usage: prepare_account.py DATABASE ACCOUNT PASSWORD CHARACTER [X Y]"""
import hashlib
import os
import sqlite3
import sys


def secret(text):
    salt = os.urandom(16)
    digest = hashlib.pbkdf2_hmac("sha256", text.encode(), salt, 1000)
    return f"pbkdf2-sha256$1000${salt.hex()}${digest.hex()}"


def main():
    db, account, password, character = sys.argv[1:5]
    x, y = (int(v) for v in sys.argv[5:7]) if len(sys.argv) >= 7 else (50, 53)
    c = sqlite3.connect(db)
    c.executescript("""
CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL, password_hash TEXT NOT NULL, pin_hash TEXT NOT NULL);
CREATE TABLE characters (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts(id),
  slot INTEGER NOT NULL, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE,
  class INTEGER, race INTEGER, gender INTEGER, head INTEGER, level INTEGER, exp INTEGER,
  map INTEGER, x INTEGER, y INTEGER, heading INTEGER,
  health INTEGER, mana INTEGER, stamina INTEGER, gold INTEGER, dead INTEGER,
  attributes TEXT, skills TEXT, inventory TEXT, spells TEXT,
  bank TEXT NOT NULL DEFAULT '', bank_gold INTEGER NOT NULL DEFAULT 0);
""")
    c.execute("INSERT INTO accounts VALUES (1, ?, ?, ?, ?, ?)",
              (account, account.lower(), account + "@correo.com", secret(password), secret("2468")))
    c.execute("""INSERT INTO characters (account_id, slot, name, name_key, class, race, gender, head, level, exp,
  map, x, y, heading, health, mana, stamina, gold, dead, attributes, skills, inventory, spells)
  VALUES (1, 1, ?, ?, 3, 1, 1, 1, 1, 0, 1, ?, ?, 3, 30, 0, 0, 0, 0, '18,18,18,18,18', '', '', '')""",
              (character, character.lower(), x, y))
    c.commit()


if __name__ == "__main__":
    main()
