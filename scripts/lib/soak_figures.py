#!/usr/bin/env python3
"""Figures of a soak run.
  soak_figures.py memory MEMORY_LOG   the server's resident memory ("<time> <pid> <KiB>" a line):
                                      per server process, after its warm-up (its first fifth)
                                      it must stay within 10 % of the warm-up value
  soak_figures.py frames CLIENT_LOG CPU_TICKS [--check]
                                      the client's "--frame-times" lines: frame intervals p50 /
                                      p99, the characters in view, and the processor time per
                                      frame from the client's CPU_TICKS over those lines; with
                                      --check that time must fit a frame (15.67 ms): the client
                                      can keep its pace when it gets the processor it asks for"""
import math
import os
import sys

MAX_GROWTH = 0.10
FRAME_BUDGET_MS = 15.67


def percentile(values, fraction):
    ordered = sorted(values)
    rank = max(1, math.ceil(fraction * len(ordered)))
    return ordered[min(rank, len(ordered)) - 1]


def memory(path):
    by_process = {}
    for line in open(path):
        fields = line.split()
        if len(fields) == 3:
            by_process.setdefault(fields[1], []).append(int(fields[2]))
    ok = bool(by_process)
    for pid, samples in by_process.items():
        warm = samples[len(samples) // 5]
        later = samples[len(samples) // 5:]
        peak, last = max(later), samples[-1]
        growth = (peak - warm) / warm
        print(f"memoria del servidor (proceso {pid}, {len(samples)} muestras): tras el arranque {warm} KiB, "
              f"máximo después {peak} KiB ({growth:+.1%}), al final {last} KiB")
        ok = ok and growth <= MAX_GROWTH
    if not ok:
        print(f"memoria del servidor: crece más de un {MAX_GROWTH:.0%} tras el arranque")
    return 0 if ok else 1


def frames(path, cpu_ticks, check):
    intervals, in_view = [], []
    for line in open(path, encoding="utf-8", errors="replace"):
        if not line.startswith("kalvoria: frame times "):
            continue
        head, _, times = line[len("kalvoria: frame times "):].partition(":")
        in_view.append(int(head))
        intervals += [int(v) for v in times.split()]
    if not intervals:
        print("imágenes del cliente: ninguna medida")
        return 1
    p50, p99 = percentile(intervals, 0.5), percentile(intervals, 0.99)
    cpu_ms = cpu_ticks * 1000 / os.sysconf("SC_CLK_TCK") / len(intervals)
    print(f"imágenes del cliente: {len(intervals)} en {len(in_view)} s, intervalo p50 {p50} ms, "
          f"p99 {p99} ms, máximo {max(intervals)} ms; procesador por imagen {cpu_ms:.1f} ms; "
          f"personajes a la vista: mediana {percentile(in_view, 0.5)}, mínimo {min(in_view)}, máximo {max(in_view)}")
    if check and cpu_ms > FRAME_BUDGET_MS:
        print(f"imágenes del cliente: una imagen cuesta más que su tiempo ({FRAME_BUDGET_MS} ms)")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "memory":
        sys.exit(memory(sys.argv[2]))
    if len(sys.argv) >= 4 and sys.argv[1] == "frames":
        sys.exit(frames(sys.argv[2], int(sys.argv[3]), "--check" in sys.argv[4:]))
    print(__doc__)
    sys.exit(2)
