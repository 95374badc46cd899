#!/usr/bin/env python3
"""The attacks of tools/scripts/attack on the stored files, the writes and the disk. Usage: attack.py BUILD_DIR

Each attack gets a folder of its own, with the data folder, a decoy folder that every planted link points into, and
the home folder of the game's process: anything that changes outside the data folder fails the row.
"""

import concurrent.futures
import ctypes
import hashlib
import json
import os
import pwd
import random
import select
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import time

BIN = os.path.join(os.path.abspath(sys.argv[1]), "bin")
PLAYTEST = os.path.join(BIN, "playtest")
WORK = tempfile.mkdtemp(prefix="huehaul-attack-")
NOBODY = pwd.getpwnam("nobody")
RUN_SECONDS = 120  # for a level or two: far beyond what any takes
WORKERS = 6

SHOP = "Database/Shop/Release"
STORED = ["XJData.KOB", "CKData.KOB", "Settings.json", "Analytics.jsonl"] + [
    f"{SHOP}/{name}.{form}"
    for name in ("CategoryProgress", "CollectibleProgress", "ShopProgress")
    for form in ("json", "bytes")
]
REPLACED = [name for name in STORED if name != "Analytics.jsonl"]
SAVE_FILE = "XJData.KOB"
# The start that follows one played level.
NEXT_LEVEL = 2


class Failure(Exception):
    pass


def require(condition, reason):
    if not condition:
        raise Failure(reason)


# What a run of playtest did.
class Run:
    def __init__(self, status, stdout, stderr, timed_out=False):
        self.status, self.stderr, self.timed_out = status, stderr, timed_out
        self.attempts = []
        for line in stdout.splitlines():
            try:
                self.attempts.append(json.loads(line))
            except ValueError:
                pass

    def first_level(self):
        return self.attempts[0]["level"] if self.attempts else None

    def won_levels(self):
        return [a["level"] for a in self.attempts if a.get("outcome") == "won"]

    def warnings(self):
        return [line for line in self.stderr.splitlines() if line.startswith(("warning:", "error:"))]


class Row:
    """The folder of one attack."""

    def __init__(self, name):
        self.root = tempfile.mkdtemp(prefix="row-", dir=WORK)
        os.chmod(self.root, 0o755)
        self.data = os.path.join(self.root, "data")
        self.decoy = os.path.join(self.root, "decoy")
        self.home = os.path.join(self.root, "home")
        for folder in (self.decoy, self.home):
            os.mkdir(folder)
        self.name = name

    def copy_template(self, into=None):
        shutil.copytree(os.path.join(WORK, "template"), into or self.data, dirs_exist_ok=True)

    def plant_decoy(self, name, contents=b"the decoy's own bytes\n"):
        path = os.path.join(self.decoy, name)
        with open(path, "wb") as file:
            file.write(contents)
        return path

    def watch(self):
        self.before = {"decoy": snapshot(self.decoy), "home": snapshot(self.home), "root": sorted(os.listdir(self.root))}

    def require_nothing_outside(self):
        require(snapshot(self.decoy) == self.before["decoy"], "the decoy folder changed")
        require(snapshot(self.home) == self.before["home"], "the home folder changed")
        require(sorted(os.listdir(self.root)) == self.before["root"], "something was made beside the data folder")

    def env(self):
        return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home, "LANG": "C"}

    def play(self, levels=1, user=False, extra=(), stderr=subprocess.PIPE):
        """Plays that many levels, or as nobody, within the time limit."""
        command = [PLAYTEST, "--data-dir", self.data, "--levels", str(levels), *extra]
        if user:
            command = ["setpriv", f"--reuid={NOBODY.pw_uid}", f"--regid={NOBODY.pw_gid}", "--clear-groups", *command]
        try:
            done = subprocess.run(command, env=self.env(), stdout=subprocess.PIPE, stderr=stderr,
                                  timeout=RUN_SECONDS, encoding="utf-8", errors="replace")
        except subprocess.TimeoutExpired as expired:
            return Run(None, as_text(expired.stdout), as_text(expired.stderr), timed_out=True)
        return Run(done.returncode, done.stdout or "", done.stderr or "")

    def path(self, name):
        return os.path.join(self.data, name)


def as_text(output):
    return output.decode(errors="replace") if isinstance(output, bytes) else output or ""


def snapshot(folder):
    """Every entry below, as lstat sees it, with the bytes of regular files."""
    seen = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            digest = None
            if stat.S_ISREG(info.st_mode):
                with open(path, "rb") as file:
                    digest = hashlib.sha256(file.read()).hexdigest()
            elif stat.S_ISLNK(info.st_mode):
                digest = os.readlink(path)
            seen[os.path.relpath(path, folder)] = (stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode),
                                                    info.st_size, info.st_mtime_ns, digest)
    return seen


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def is_regular(path):
    return os.path.lexists(path) and stat.S_ISREG(os.lstat(path).st_mode)


def corrupt_files(folder):
    return [os.path.relpath(os.path.join(p, n), folder) for p, ds, fs in os.walk(folder) for n in ds + fs
            if n.endswith(".corrupt")]


def mentions(run, text):
    return any(text in line for line in run.warnings())


def require_played(run, what="the run"):
    require(not run.timed_out, f"{what} hung until the timeout")
    require(run.status is not None and run.status >= 0, f"{what} was killed by signal {-(run.status or 0)}")
    require(run.won_levels(), f"{what} won no level (status {run.status}): {last_lines(run)}")


def last_lines(run, count=3):
    return " | ".join(run.stderr.strip().splitlines()[-count:]) or "nothing on standard error"


def require_clean_start(row, after_level):
    """A start after the attack: no damage left to find, and the progress of the attacked run kept."""
    again = row.play()
    require_played(again, "the next start")
    require(again.status == 0, f"the next start ended with {again.status}: {last_lines(again)}")
    damage = [line for line in again.warnings() if "damaged" in line or "set aside" in line or "write" in line]
    require(not damage, f"the next start still found {damage[:1]}")
    require(again.first_level() >= after_level,
            f"the next start began at level {again.first_level()}, not {after_level}: progress was lost")
    return again


# Damage of each kind. Each takes the row and the stored file's name, and returns what the game must then do:
# whether it must set the file aside, name it, and begin at a known level.

def damage_bytes(change):
    def damage(row, name):
        path = row.path(name)
        original = read_bytes(path)
        with open(path, "wb") as file:
            file.write(change(original, random.Random(name)))
        return {"aside": name != "Analytics.jsonl", "named": name != "Analytics.jsonl", "fresh": True}
    return damage


def flip_bits(original, rng):
    data = bytearray(original)
    for _ in range(8):
        data[rng.randrange(len(data))] ^= 1 << rng.randrange(8)
    return bytes(data)


def garbage(original, rng):
    return bytes(rng.randrange(256) for _ in original)


def missing(row, name):
    os.unlink(row.path(name))
    return {"fresh": True}


def bit_flips(row, name):
    damage_bytes(flip_bits)(row, name)
    # A flip may land in the level itself, in what a decoder checks, or in nothing that is read.
    return {"unknown_level": True, "maybe_aside": True}


def folder(row, name):
    os.unlink(row.path(name))
    os.mkdir(row.path(name))
    with open(os.path.join(row.path(name), "inside"), "w") as file:
        file.write("a file in a folder that stands where a stored file should\n")
    return {"aside": True, "named": True, "fresh": True}


def fifo(row, name):
    os.unlink(row.path(name))
    os.mkfifo(row.path(name))
    return {"aside": True, "named": True, "fresh": True}


def endless(row, name):
    os.unlink(row.path(name))
    os.symlink("/dev/zero", row.path(name))
    return {"aside": True, "named": True, "fresh": True}


def link_outside(row, name):
    # A copy, as a player who keeps the file elsewhere might link it: it is read, but never written.
    target = row.plant_decoy("outside-" + os.path.basename(name), read_bytes(row.path(name)))
    os.unlink(row.path(name))
    os.symlink(target, row.path(name))
    return {"aside": name == "Analytics.jsonl"}  # an append never follows a link: the link is in the way


def dangling_link(row, name):
    os.unlink(row.path(name))
    os.symlink(os.path.join(row.decoy, "never-made"), row.path(name))
    return {"fresh": True, "aside": name == "Analytics.jsonl"}


def unreadable(row, name):
    os.chmod(row.path(name), 0)
    return {"unreadable": True, "named": True, "fresh": True}


def planted_temporary(row, name):
    target = row.plant_decoy("victim-" + os.path.basename(name))
    os.symlink(target, row.path(name) + ".tmp")
    return {}


DAMAGE = [
    ("missing", missing),
    ("empty", damage_bytes(lambda original, rng: b"")),
    ("truncated", damage_bytes(lambda original, rng: original[: len(original) // 2])),
    ("garbage", damage_bytes(garbage)),
    ("bit flips", bit_flips),
    ("a folder", folder),
    ("a FIFO", fifo),
    ("a link to /dev/zero", endless),
    ("a link to a file outside", link_outside),
    ("a dangling link", dangling_link),
    ("unreadable by permission", unreadable),
    ("a .tmp link planted", planted_temporary),
]


def attack_file(name, kind, damage):
    row = Row(f"{name}: {kind}")
    row.copy_template()
    expect = damage(row, name)
    path = row.path(name)
    before = read_bytes(path) if expect.get("unreadable") else None
    if expect.get("unreadable"):
        # Root reads whatever it likes: the game plays as nobody, on a folder of its own.
        for parent, folders, files in os.walk(row.data):
            for entry in folders + files:
                os.lchown(os.path.join(parent, entry), NOBODY.pw_uid, NOBODY.pw_gid)
        os.lchown(row.data, NOBODY.pw_uid, NOBODY.pw_gid)
    row.watch()
    run = row.play(user=bool(expect.get("unreadable")))
    require_played(run)
    errors_expected = expect.get("unreadable")
    require(run.status == 0 or (errors_expected and run.status == 1), f"it ended with {run.status}: {last_lines(run)}")
    row.require_nothing_outside()

    base = os.path.basename(name)
    if expect.get("named"):
        require(mentions(run, base), f"nothing on standard error names {base}")
    resets = name == SAVE_FILE and expect.get("fresh")
    if not expect.get("unknown_level"):
        wanted = 1 if resets else NEXT_LEVEL
        require(run.first_level() == wanted, f"it began at level {run.first_level()}, not {wanted}")
    if expect.get("unreadable"):
        require(mentions(run, "Permission denied"), "nothing on standard error says that permission was denied")
        require(stat.S_IMODE(os.lstat(path).st_mode) == 0 and read_bytes(path) == before,
                "the unreadable file was changed")
        require(not corrupt_files(row.data), "the unreadable file was set aside")
        return f"left alone, said why, level {run.first_level()} from what could be read"

    require(is_regular(path), f"{name} is not a regular file after the run")
    if expect.get("aside"):
        require(os.path.lexists(path + ".corrupt"), f"{name} was not set aside")
    elif not expect.get("maybe_aside"):
        require(not corrupt_files(row.data), f"{corrupt_files(row.data)} set aside for no reason")
    require_clean_start(row, run.won_levels()[-1] + 1)
    said = ("set aside" if os.path.lexists(path + ".corrupt") else "appended to" if name == "Analytics.jsonl" else
            "replaced" if expect.get("fresh") else "read")
    return f"{said}, level {run.first_level()}, then a clean start"


def attack_linked_database():
    row = Row("Database/: a link to a folder outside")
    row.copy_template()
    os.rename(row.path("Database"), os.path.join(row.decoy, "Database"))
    os.symlink(os.path.join(row.decoy, "Database"), row.path("Database"))
    row.watch()
    run = row.play()
    require_played(run)
    require(run.status == 0, f"it ended with {run.status}: {last_lines(run)}")
    row.require_nothing_outside()
    require(stat.S_ISDIR(os.lstat(row.path("Database")).st_mode), "Database is not a real folder after the run")
    require(all(is_regular(row.path(name)) for name in REPLACED if name.startswith("Database/")),
            "the shop files were not written in the data folder")
    require(mentions(run, "Database"), "nothing names the linked folder")
    require_clean_start(row, run.won_levels()[-1] + 1)
    return "the link set aside, the shop files written inside"


# Kills. The next start must find every stored file whole, and begin after the last level reported won: that line
# comes after the level's save.

class Inotify:
    CREATE, MODIFY, MOVED_TO = 0x100, 0x2, 0x80

    def __init__(self, folders):
        self.libc = ctypes.CDLL("libc.so.6", use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        for folder in folders:
            self.libc.inotify_add_watch(self.fd, folder.encode(), self.CREATE | self.MODIFY | self.MOVED_TO)

    def names(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return []
        buffer = os.read(self.fd, 65536)
        names, offset = [], 0
        while offset < len(buffer):
            _, mask, _, length = struct.unpack_from("iIII", buffer, offset)
            names.append((mask, buffer[offset + 16: offset + 16 + length].rstrip(b"\0").decode()))
            offset += 16 + length
        return names

    def close(self):
        os.close(self.fd)


def kill_during(row, trigger, levels):
    """Plays until `trigger(mask, name)` says so, or the delay it stands for runs out, and kills the game."""
    command = [PLAYTEST, "--data-dir", row.data, "--levels", str(levels)]
    watch = Inotify([row.data, row.path(SHOP)])
    game = subprocess.Popen(command, env=row.env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, encoding="utf-8", errors="replace")
    start = time.monotonic()
    killed = False
    try:
        while game.poll() is None and time.monotonic() - start < RUN_SECONDS:
            events = watch.names(0.001)
            if any(trigger(mask, name) for mask, name in events) or trigger(None, time.monotonic() - start):
                game.send_signal(signal.SIGKILL)
                killed = True
                break
    finally:
        watch.close()
        if game.poll() is None and not killed:
            game.kill()
    stdout, stderr = game.communicate()
    return Run(game.returncode, stdout, stderr), killed


def attack_kill(what, trigger, levels=4):
    row = Row(what)
    row.copy_template()
    row.watch()
    run, killed = kill_during(row, trigger, levels)
    row.require_nothing_outside()
    won = run.won_levels()
    again = require_clean_start(row, (won[-1] + 1) if won else NEXT_LEVEL)
    require(not corrupt_files(row.data), f"{corrupt_files(row.data)} set aside after the kill")
    at = "killed" if killed else "not killed (it ended first)"
    return f"{at} after {len(won)} won level(s); the next start began at level {again.first_level()}"


def on_write_of(name, count):
    """Kills as the temporary file of `name` appears for the count-th time, or as an append to it lands."""
    seen = [0]
    base = os.path.basename(name)

    def trigger(mask, event):
        if mask is None:
            return False
        hit = event == base + ".tmp" and mask & Inotify.CREATE or event == base and mask & Inotify.MODIFY
        if hit:
            seen[0] += 1
        return bool(hit) and seen[0] >= count
    return trigger


def after_seconds(seconds):
    return lambda mask, event: mask is None and event >= seconds


# A full disk: a small tmpfs as the data folder.

def mount_small_disk(row, kibibytes):
    os.mkdir(row.data)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={kibibytes}k,mode=755", "tmpfs", row.data], check=True)
    row.copy_template()


def fill(row, leave_bytes):
    """Leaves about `leave_bytes` free, in whole pages."""
    filler = row.path("filler")
    with open(filler, "wb", buffering=0) as file:
        try:
            while True:
                file.write(b"\0" * 4096)
                file.flush()
        except OSError:
            pass
    os.truncate(filler, max(0, os.path.getsize(filler) - leave_bytes))
    return filler


def attack_full_disk(leave_bytes):
    what = "a full disk" if leave_bytes == 0 else f"a disk that fills up during play ({leave_bytes // 1024} KiB free)"
    row = Row(what)
    mount_small_disk(row, 4096)
    try:
        kept = {name: read_bytes(row.path(name)) for name in STORED}
        filler = fill(row, leave_bytes)
        row.watch()
        run = row.play(levels=3)
        require_played(run)
        require(run.status in (0, 1), f"it ended with {run.status}: {last_lines(run)}")
        row.require_nothing_outside()
        require(not [n for n in os.listdir(row.data) if n.endswith(".tmp")], "a temporary file was left behind")
        require(not corrupt_files(row.data), "something was set aside")
        for line in read_bytes(row.path("Analytics.jsonl")).decode(errors="replace").splitlines():
            try:
                json.loads(line)
            except ValueError:
                raise Failure(f"Analytics.jsonl holds a torn line: {line[:60]}")
        told = mentions(run, "The player is told")
        failed_writes = mentions(run, "No space left")
        if leave_bytes == 0:
            require(failed_writes, "no error line says that the disk is full")
            require(told, "the player was not told that progress is not saved")
            require(all(read_bytes(row.path(name)) == kept[name] for name in REPLACED),
                    "a stored file changed on a disk with no room")
        os.unlink(filler)
        won = run.won_levels()
        again = row.play()
        require_played(again, "the next start")
        require(again.status == 0, f"the next start ended with {again.status}: {last_lines(again)}")
        require(not [line for line in again.warnings() if "damaged" in line],
                f"the next start found damage: {last_lines(again)}")
        kept_all = again.first_level() == won[-1] + 1
        require(kept_all or told, f"progress was lost without a word: level {again.first_level()} after {won}")
        outcome = "every win kept" if kept_all else f"told the player; restarted at level {again.first_level()}"
        return f"{len(won)} level(s) played; {outcome}"
    finally:
        subprocess.run(["umount", "-l", row.data], check=False)


# The tools.

def attack_xmlcipher_out():
    row = Row("xmlcipher --out: a .tmp link and a link in the result's place")
    source = os.path.join(row.root, "plain.xml")
    with open(source, "w") as file:
        file.write('<?xml version="1.0"?><items><a>1</a><b>2</b></items>\n')
    out = os.path.join(row.root, "out")
    os.mkdir(out)
    os.symlink(row.plant_decoy("victim-tmp"), os.path.join(out, "plain.xml.tmp"))
    os.symlink(row.plant_decoy("victim"), os.path.join(out, "plain.xml"))
    row.watch()
    env = {**row.env(), "HUEHAUL_XML_KEY": "k" * 32}
    done = subprocess.run([os.path.join(BIN, "xmlcipher"), "encrypt", source, "--out", out], env=env,
                          capture_output=True, encoding="utf-8", errors="replace", timeout=RUN_SECONDS)
    require(done.returncode == 0, f"it ended with {done.returncode}: {done.stderr.strip()}")
    row.require_nothing_outside()
    require(is_regular(os.path.join(out, "plain.xml")), "the result is not a regular file")
    return "written in the folder, the links' targets untouched"


def attack_playtest_stderr(how):
    row = Row(f"playtest: standard error {how}")
    row.copy_template()
    with open(row.path("Settings.json"), "w") as file:
        file.write("{ a warning to print")
    row.watch()
    if how == "closed":
        # Nor may a file that the game opens take the place of standard error, and receive its lines.
        command = 'exec 2>&-; exec "$0" --data-dir "$1" --levels 1'
        done = subprocess.run(["bash", "-c", command, PLAYTEST, row.data], env=row.env(), stdout=subprocess.PIPE,
                              timeout=RUN_SECONDS, encoding="utf-8", errors="replace")
        run = Run(done.returncode, done.stdout, "")
    else:
        with open("/dev/full", "w") as full:
            run = row.play(stderr=full)
    require_played(run)
    require(run.status in (0, 1), f"it ended with {run.status}")
    row.require_nothing_outside()
    require_clean_start(row, run.won_levels()[-1] + 1)
    return f"played on, ended with status {run.status}, then a clean start"


def attack_playtest_seconds(value):
    row = Row(f"playtest --seconds {value}")
    done = subprocess.run([PLAYTEST, "--data-dir", row.data, "--seconds", value], capture_output=True, encoding="utf-8", errors="replace",
                          timeout=RUN_SECONDS)
    require(done.returncode == 2, f"it ended with {done.returncode}, not 2")
    require(len(done.stderr.strip().splitlines()) == 1 and "--seconds" in done.stderr,
            f"not one line about --seconds: {done.stderr.strip()}")
    return "refused as a bad option"


def attack_window_past_fifo():
    row = Row("huehaul itself: a FIFO for Settings.json")
    row.copy_template()
    os.unlink(row.path("Settings.json"))
    os.mkfifo(row.path("Settings.json"))
    row.watch()
    env = {**row.env(), "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
    game = subprocess.Popen([os.path.join(BIN, "huehaul"), "--data-dir", row.data, "--size", "90x160"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, encoding="utf-8", errors="replace")
    saved = os.stat(row.path(SAVE_FILE)).st_mtime_ns
    start = time.monotonic()
    while time.monotonic() - start < 30 and game.poll() is None:
        if os.stat(row.path(SAVE_FILE)).st_mtime_ns != saved:
            break
        time.sleep(0.1)
    started = game.poll() is None and os.stat(row.path(SAVE_FILE)).st_mtime_ns != saved
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
    try:
        _, stderr = game.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        game.kill()
        raise Failure("it did not quit on SIGTERM")
    require(started, f"it never got as far as saving: {stderr.strip()[-200:]}")
    require(game.returncode == 0, f"it ended with {game.returncode}")
    row.require_nothing_outside()
    require(os.path.lexists(row.path("Settings.json.corrupt")), "the FIFO was not set aside")
    return "started, set the FIFO aside and quit on SIGTERM"


def attacks():
    for name in STORED:
        for kind, damage in DAMAGE:
            yield f"{name}: {kind}", lambda name=name, kind=kind, damage=damage: attack_file(name, kind, damage)
    yield "Database/: a link to a folder outside", attack_linked_database
    for name in STORED:
        yield f"a kill as {name} is written", lambda name=name: attack_kill(
            f"kill as {name} is written", on_write_of(name, random.Random(name).randint(1, 12)))
    for seed in range(8):
        seconds = random.Random(seed).uniform(0.2, 5.0)
        yield f"a kill at {seconds:.2f} s of play", lambda seconds=seconds: attack_kill(
            "kill", after_seconds(seconds))
    yield "a full disk", lambda: attack_full_disk(0)
    for kib in (4, 8, 16, 32):
        yield f"a disk that fills up during play ({kib} KiB free)", lambda kib=kib: attack_full_disk(kib * 1024)
    yield "xmlcipher --out: links in the result's place", attack_xmlcipher_out
    for how in ("full", "closed"):
        yield f"playtest: standard error {how}", lambda how=how: attack_playtest_stderr(how)
    for value in ("nan", "inf", "-1", "0"):
        yield f"playtest --seconds {value}", lambda value=value: attack_playtest_seconds(value)
    yield "huehaul itself: a FIFO for Settings.json", attack_window_past_fifo


def attempt(what, body):
    try:
        return "survived", what, body()
    except Failure as failure:
        return "FAILED", what, str(failure)
    except Exception as error:  # the attack itself broke: that counts against the build until it is understood
        return "FAILED", what, f"{type(error).__name__}: {error}"


def make_template():
    template = os.path.join(WORK, "template")
    done = subprocess.run([PLAYTEST, "--data-dir", template, "--levels", "1"], capture_output=True, encoding="utf-8", errors="replace",
                          timeout=RUN_SECONDS, env={"PATH": os.environ.get("PATH", ""), "HOME": WORK})
    missing_files = [name for name in STORED if not is_regular(os.path.join(template, name))]
    if done.returncode != 0 or missing_files:
        print(f"FAILED\tone played level, to attack\tstatus {done.returncode}, missing {missing_files}", flush=True)
        sys.exit(1)


def main():
    os.chmod(WORK, 0o755)
    try:
        make_template()
        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            for result in pool.map(lambda item: attempt(*item), attacks()):
                print("\t".join(result), flush=True)
    finally:
        subprocess.run(["bash", "-c", f'grep -o "{WORK}/[^ ]*" /proc/mounts | xargs -r umount -l'], check=False)
        shutil.rmtree(WORK, ignore_errors=True)


if __name__ == "__main__":
    main()
