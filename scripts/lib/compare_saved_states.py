#!/usr/bin/env python3
"""Compares the bots' last acknowledged states (kalvoria-bots --state) with what the server
saved in its database: every character once, on its acknowledged tile (or the one of the
step it had under way), with the same gold and the same inventory, slot by slot.
Usage: compare_saved_states.py STATE_FILE DATABASE   (exit 1 on any difference)"""
import sqlite3
import sys


def slots_of_state(text):
    return [tuple(int(v) for v in slot.split(":")) for slot in text.split()]


def slots_of_database(text, count):
    slots = []
    for slot in (text or "").split(";")[:count]:
        fields = [int(v) for v in slot.split(":")] if slot else []
        slots.append((fields[0], fields[1]) if len(fields) == 3 and fields[0] > 0 and fields[1] > 0 else (0, 0))
    return slots + [(0, 0)] * (count - len(slots))


def main():
    state_file, database = sys.argv[1:3]
    states = [line.rstrip("\n").split("\t") for line in open(state_file, encoding="utf-8") if line.strip()]
    db = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    problems = []
    for name, position, pending, gold, inventory in states:
        rows = db.execute("SELECT map, x, y, gold, inventory FROM characters WHERE name = ?", (name,)).fetchall()
        if len(rows) != 1:
            problems.append(f"{name}: {len(rows)} filas en la base de datos")
            continue
        map_, x, y, saved_gold, saved_inventory = rows[0]
        seen_map, seen_x, seen_y = (int(v) for v in position.split())
        places = [(seen_map, seen_x, seen_y)]
        if pending != "-":
            px, py = (int(v) for v in pending.split(","))
            places.append((seen_map, px, py))
        if (map_, x, y) not in places:
            problems.append(f"{name}: guardado en {map_} {x} {y}, visto en {places}")
        if saved_gold != int(gold):
            problems.append(f"{name}: oro guardado {saved_gold}, visto {gold}")
        seen_slots = slots_of_state(inventory)
        saved_slots = slots_of_database(saved_inventory, len(seen_slots))
        if saved_slots != seen_slots:
            problems.append(f"{name}: inventario guardado {saved_slots}, visto {seen_slots}")
    for problem in problems:
        print("estado distinto: " + problem)
    print(f"estados comparados con la base de datos: {len(states)} personajes, "
          f"{'todos iguales' if not problems else str(len(problems)) + ' diferencias'}")
    return 1 if problems or not states else 0


if __name__ == "__main__":
    sys.exit(main())
