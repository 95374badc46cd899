"""Turns the games of tools/scripts/balance into its report and the data of its charts.

Usage: balance_report.py RUNS OUT UPGRADES_JSON PLAYER...
"""

import json
import math
import re
import statistics
import sys
from collections import defaultdict
from pathlib import Path

BAND = 10
UPGRADES = ["kickForce", "maxScore", "offline", "speed"]


def read_lines(path):
    return [json.loads(line) for line in path.read_text().splitlines() if line.startswith("{")]


def price_list(path):
    """The price of the next level of each upgrade, as the shop asks it, by the level it is at."""
    tuning = json.loads(re.sub(r"//[^\n]*", "", Path(path).read_text()))

    def price(entry, level):
        bands = sorted((band["from"], band["rise"]) for band in entry["costBands"])

        def rise(cost):
            if cost >= bands[-1][0]:
                return bands[-1][1]
            for (low, share), (high, _) in zip(bands, bands[1:]):
                if low <= cost <= high:
                    return share
            return bands[0][1]

        cost = entry["baseCost"]
        for _ in range(level - 1):
            cost += math.trunc(rise(cost) * cost)
        return cost

    return [lambda level, entry=tuning[name]: price(entry, level) for name in UPGRADES]


def with_earnings(attempts, prices, start_coins):
    """Adds to each attempt the coins it earned: the rise of the balance, and what was spent on upgrades before it."""
    coins, levels = start_coins, [1, 1, 1, 1]
    for attempt in attempts:
        spent = sum(prices[i](level) for i in range(4) for level in range(levels[i], attempt["upgrades"][i]))
        attempt["earned"] = attempt["coins"] - coins + spent
        coins, levels = attempt["coins"], attempt["upgrades"]
    return attempts


def loss_runs(attempts):
    """The longest run of losses at one level, for each level."""
    longest, run, last = defaultdict(int), 0, None
    for attempt in attempts:
        if attempt["level"] != last:
            run = 0
        run = 0 if attempt["outcome"] == "won" else run + 1
        last = attempt["level"]
        longest[last] = max(longest[last], run)
    return longest


def median(values, digits=1):
    if not values:
        return "-"
    middle = round(statistics.median(values), digits)
    return int(middle) if digits == 0 else middle


def percent(won, total):
    return f"{100 * won / total:.0f} %" if total else "-"


class Games:
    """The attempts of one player in one way of playing, by seed."""

    def __init__(self):
        self.by_seed = {}

    def attempts(self, low=1, high=10**9, kind=None):
        return [a for seed in self.by_seed.values() for a in seed
                if low <= a["level"] <= high and (kind is None or a["kind"] == kind)]

    def won(self, low=1, high=10**9):
        return [a for a in self.attempts(low, high) if a["outcome"] == "won"]

    def rate(self, low, high):
        attempts = self.attempts(low, high)
        return len(self.won(low, high)) / len(attempts) if attempts else None

    def longest_losses(self, low=1, high=10**9):
        runs = [n for seed in self.by_seed.values() for level, n in loss_runs(seed).items() if low <= level <= high]
        return max(runs, default=0)


def load(runs, player, prices):
    career, replay, gave_up, set_aside = Games(), Games(), {}, 0
    for path in sorted(runs.glob(f"career-{player}-*.jsonl")):
        seed = path.stem.rsplit("-", 1)[1]
        career.by_seed[seed] = with_earnings(read_lines(path), prices, 50)
        status = int(path.with_suffix(".status").read_text())
        last = career.by_seed[seed][-1]["level"] if career.by_seed[seed] else 0
        gave_up[seed] = (status, last)
    for path in sorted(runs.glob(f"replay-{player}-*.jsonl")):
        seed = path.stem.split("-")[2]
        attempts = read_lines(path)
        fresh = [a for a in attempts if a["upgrades"] == [1, 1, 1, 1]]
        set_aside += len(attempts) - len(fresh)
        replay.by_seed.setdefault(seed, []).extend(with_earnings(fresh, prices, 50))
    return career, replay, gave_up, set_aside


def band_rows(games, top, upgrades):
    rows = []
    for low in range(1, top + 1, BAND):
        high = low + BAND - 1
        attempts, won = games.attempts(low, high), games.won(low, high)
        if not attempts:
            continue
        cells = [f"{low}-{high}", len(attempts), percent(len(won), len(attempts)), games.longest_losses(low, high),
                 median([a["run_seconds"] for a in won]), median([a["stack"] for a in won], 0),
                 median([a["multiplier"] for a in won]), median([a["earned"] for a in won], 0)]
        if upgrades:
            last = [a["upgrades"] for a in attempts if a["level"] == max(b["level"] for b in attempts)]
            cells.append("/".join(str(median([u[i] for u in last], 0)) for i in range(4)))
        cells.append(sum(a["continues"] for a in attempts))
        rows.append(cells)
    return rows


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def chart_data(career, replay, top, path):
    lines = ["# level, career win rate, replay win rate, career stack, replay stack (medians of the won attempts)"]
    for level in range(1, top + 1):
        columns = [str(level)]
        for games in (career, replay):
            rate = games.rate(level, level)
            columns.append("NaN" if rate is None else f"{100 * rate:.1f}")
        for games in (career, replay):
            stacks = [a["stack"] for a in games.won(level, level)]
            columns.append(str(statistics.median(stacks)) if stacks else "NaN")
        lines.append(" ".join(columns))
    path.write_text("\n".join(lines) + "\n")


def verdict(ok):
    return "met" if ok else "**missed**"


def figures(player, career, replay, gave_up):
    out = []
    finished = all(status == 0 for status, _ in gave_up.values())
    if player == "casual":
        streak = career.longest_losses()
        out.append(f"- casual finishes every career, never losing five times in a row at one level: "
                   f"longest run of losses {streak}, careers ending {sorted(gave_up.values())}: "
                   f"{verdict(finished and streak < 5)}")
        early, middle = career.rate(1, 5), career.rate(30, 60)
        out.append(f"- casual wins at least 90 % at levels 1-5: {100 * early:.0f} %: {verdict(early >= 0.9)}")
        if middle is None:
            out.append("- casual wins 50-85 % at levels 30-60: never reached: **missed**")
        else:
            out.append(f"- casual wins 50-85 % at levels 30-60: {100 * middle:.0f} %: {verdict(0.5 <= middle <= 0.85)}")
            fresh = replay.rate(30, 60)
            out.append(f"- casual on fresh saves at levels 30-60 wins less often than in its career: "
                       f"{100 * fresh:.0f} % against {100 * middle:.0f} %: {verdict(fresh < middle)}")
    if player == "skilled":
        attempts = career.attempts()
        clean = [a for a in attempts if a["outcome"] == "won" and a["continues"] == 0]
        rate = len(clean) / len(attempts)
        out.append(f"- skilled wins at least 95 % of attempts at levels 1-100 without a continue: {100 * rate:.1f} % "
                   f"of {len(attempts)}, careers ending {sorted(gave_up.values())}: {verdict(rate >= 0.95 and finished)}")
    if player == "idle":
        both = career.attempts(3, kind="normal") + replay.attempts(3, kind="normal")
        won = [a for a in both if a["outcome"] == "won"]
        out.append(f"- idle loses every normal level from level 3 on: {len(won)} won of {len(both)} attempts, "
                   f"career and fresh saves together: {verdict(not won)}")
    if player in ("skilled", "casual"):
        won = [a for a in career.won() if a["continues"] == 0]
        continued = [a["run_seconds"] for a in career.won() if a["continues"] > 0]
        inside = [a for a in won if 20 <= a["run_seconds"] <= 60]
        out.append(f"- {player}'s won runs last 20-60 s: {len(inside)} of {len(won)}, from "
                   f"{min(a['run_seconds'] for a in won)} to {max(a['run_seconds'] for a in won)} s "
                   f"({len(continued)} continued runs, the revive included, up to {max(continued, default='-')} s): "
                   f"{verdict(len(inside) == len(won))}")
        firsts, paces = [], []
        for seed in career.by_seed.values():
            wins = [a for a in seed if a["outcome"] == "won"]
            if len(wins) >= 2:
                firsts.append(sum(wins[1]["upgrades"]) - 4)
            if wins:
                paces.append((sum(wins[-1]["upgrades"]) - 4) / len(wins))
        out.append(f"- {player} buys its first upgrade after level 1 on every seed (bought then: {firsts}), and one "
                   f"every level or two (upgrades per level won: {[round(p, 2) for p in paces]}): "
                   f"{verdict(all(f > 0 for f in firsts) and all(p >= 0.5 for p in paces))}")
    return out


def main():
    runs, out, upgrades_json, players = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], sys.argv[4:]
    prices = price_list(upgrades_json)
    report = ["# Balance", "",
              "Careers from level 1 as each player plays them, and the same levels on fresh saves without upgrades. "
              "Runs, stacks, multipliers and coins are medians of the won attempts; upgrades are kick/score/offline/"
              "speed at the band's last level, the median of the seeds.", ""]
    for player in players:
        career, replay, gave_up, set_aside = load(runs, player, prices)
        top = max([a["level"] for a in career.attempts() + replay.attempts()], default=0)
        seeds = ", ".join(sorted(career.by_seed))
        report += [f"## {player}", "", f"Seeds {seeds}. ![{player}]({player}.png)", "", "Career:", ""]
        header = ["levels", "attempts", "won", "longest losses", "run s", "stack", "multiplier", "coins earned"]
        report += [table(header + ["upgrades", "continues"], band_rows(career, top, True)), ""]
        report += ["Fresh saves without upgrades:", ""]
        report += [table(header + ["continues"], band_rows(replay, top, False)), ""]
        if set_aside:
            report += [f"{set_aside} attempts on fresh saves came after an upgrade and are left out.", ""]
        report += figures(player, career, replay, gave_up) + [""]
        chart_data(career, replay, top, out / f"{player}.dat")
    (out / "report.md").write_text("\n".join(report))


main()
