#!/usr/bin/env python3
"""Runs the tests that build and tear down the app again and again, several at once, and counts the crashes.

    repeat.py BUILD_DIR RUNS REGEX

The tests that match REGEX take turns, so that RUNS runs spread evenly over them. A run that a signal ends or that a
sanitizer reports is a crash; a run that the kernel killed for want of memory is counted apart, as is a run that
fails otherwise. Each run that went wrong keeps its output in BUILD_DIR/stress. A run starts only while the machine
has the memory that the largest run of its test so far took, unless no other run is on its way. The peak memory of
each test's runs is said at the end, and the last line says how many runs crashed; the exit status is 0 only when
every run passed.
"""

import collections
import concurrent.futures
import json
import os
import signal
import subprocess
import sys
import threading
import time

LANES = 12
SANITIZERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "AddressSanitizer:DEADLYSIGNAL")
# What a run of a test is taken to need before one of it has been measured: a fault sweep with its sandbox, under
# the sanitizers, takes some 0.8 GiB.
FIRST_GUESS = 1 << 30
# What a run leaves free for the rest of the machine, whose other work grows meanwhile too.
MARGIN = 1 << 30
PAGE = os.sysconf("SC_PAGE_SIZE")


def listed(build, regex):
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1", "-R", regex],
                           check=True, capture_output=True, text=True).stdout
    tests = []
    for test in json.loads(shown)["tests"]:
        properties = {each["name"]: each["value"] for each in test.get("properties", [])}
        environment = dict(os.environ)
        for pair in properties.get("ENVIRONMENT", []):
            key, _, value = pair.partition("=")
            environment[key] = value
        tests.append({"name": test["name"], "command": test["command"], "cwd": properties.get("WORKING_DIRECTORY"),
                      "env": environment, "timeout": properties.get("TIMEOUT", 1500)})
    return tests


def oom_kills():
    """How many processes the kernel has killed for want of memory since it started."""
    with open("/proc/vmstat") as file:
        for line in file:
            name, _, value = line.partition(" ")
            if name == "oom_kill":
                return int(value)
    return 0


def available_memory():
    with open("/proc/meminfo") as file:
        for line in file:
            if line.startswith("MemAvailable:"):
                return int(line.split()[1]) * 1024
    return 0


def own_memory_by_session():
    """The memory of each session's processes that is their own (resident, less what is shared with others), in
    bytes."""
    totals = collections.Counter()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as file:
                session = int(file.read().rsplit(")", 1)[1].split()[3])
            with open(f"/proc/{entry}/statm") as file:
                resident, shared = (int(field) for field in file.read().split()[1:3])
        except (OSError, IndexError, ValueError):
            continue  # a process that ended meanwhile
        totals[session] += (resident - shared) * PAGE
    return totals


class Memory:
    """Watches the memory of each run, which is a session of its own, and lets a run start only while the machine has
    room for it beside what the runs on their way have yet to take."""

    def __init__(self):
        self.runs = {}  # session: [the test's name, the largest total seen]
        self.largest = collections.defaultdict(int)  # test: the largest peak of its runs
        self.changed = threading.Condition()
        self.starting = 0
        threading.Thread(target=self.watch, daemon=True).start()

    def need(self, name):
        return self.largest[name] or FIRST_GUESS

    def watch(self):
        while True:
            totals = own_memory_by_session()
            with self.changed:
                for session, each in self.runs.items():
                    each[1] = max(each[1], totals.get(session, 0))
                self.changed.notify_all()
            time.sleep(0.5)

    def room(self, name):
        to_come = sum(max(0, self.need(test) - peak) for test, peak in self.runs.values())
        return available_memory() - to_come - self.need(name) > MARGIN

    def admit(self, name):
        """Waits until the machine has room for a run of `name`, or until no other run is on its way."""
        with self.changed:
            self.changed.wait_for(lambda: not self.runs and not self.starting or self.room(name))
            self.starting += 1

    def begun(self, name, session):
        with self.changed:
            self.starting -= 1
            self.runs[session] = [name, 0]

    def ended(self, session):
        with self.changed:
            name, peak = self.runs.pop(session)
            self.largest[name] = max(self.largest[name], peak)
            self.changed.notify_all()
            return peak


def run(test, memory):
    memory.admit(test["name"])
    kills = oom_kills()
    begun = time.monotonic()
    # A session of its own, so that its memory is counted with that of the sandbox and the pages it starts.
    process = subprocess.Popen(test["command"], cwd=test["cwd"], env=test["env"], stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
    memory.begun(test["name"], process.pid)
    try:
        output, status = process.communicate(timeout=test["timeout"])[0].decode(errors="replace"), process.returncode
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, status = process.communicate()[0].decode(errors="replace") + "\n(timed out)\n", "timeout"
    peak = memory.ended(process.pid)
    if status == "timeout":
        verdict = "failed"
    elif status == -signal.SIGKILL and oom_kills() > kills:
        # No one else kills a test, and the kernel did kill for memory meanwhile.
        verdict = "out of memory"
        output += f"\n(killed by the kernel for want of memory, with {available_memory() >> 20} MiB now free)\n"
    elif status < 0 or any(mark in output for mark in SANITIZERS):
        verdict = "crashed"
    else:
        verdict = "passed" if status == 0 else "failed"
    if verdict == "failed" and oom_kills() > kills:
        output += "\n(the kernel killed a process for want of memory during this run: its sandbox may have been one)\n"
    return verdict, output, time.monotonic() - begun, peak


def main():
    build, runs, regex = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    tests = listed(build, regex)
    if not tests:
        sys.exit(f"No test matches {regex}")
    logs = os.path.join(build, "stress")
    os.makedirs(logs, exist_ok=True)
    print(f"{runs} runs of {len(tests)} tests, {LANES} at once", flush=True)

    began = time.monotonic()
    counts = collections.Counter()
    wrong = collections.Counter()
    memory = Memory()
    with concurrent.futures.ThreadPoolExecutor(LANES) as lanes:
        turns = {lanes.submit(run, tests[index % len(tests)], memory): (index, tests[index % len(tests)]["name"])
                 for index in range(runs)}
        for done in concurrent.futures.as_completed(turns):
            index, name = turns[done]
            verdict, output, seconds, peak = done.result()
            counts[verdict] += 1
            if verdict != "passed":
                wrong[(name, verdict)] += 1
                log = os.path.join(logs, f"{name.replace('/', '_')}-{index}.log")
                with open(log, "w") as file:
                    file.write(output)
                print(f"{verdict}: {name} after {seconds:.0f} s, at {peak >> 20} MiB, see {log}", flush=True)
            done_runs = sum(counts.values())
            if done_runs % LANES == 0 and done_runs < runs:
                print(f"{done_runs} runs done, {counts['crashed']} crashed, {counts['failed']} failed", flush=True)

    minutes = (time.monotonic() - began) / 60
    load = " ".join(open("/proc/loadavg").read().split()[:3])
    heaviest = sorted(memory.largest.items(), key=lambda each: -each[1])[:3]
    print("The most memory a run took: " + ", ".join(f"{name} {peak >> 20} MiB" for name, peak in heaviest))
    for (name, verdict), times in sorted(wrong.items()):
        print(f"  {name}: {verdict} {times} times")
    if counts["out of memory"]:
        print(f"{counts['out of memory']} runs in {runs} killed by the kernel for want of memory")
    print(f"{counts['failed']} failures in {runs} runs, in {minutes:.1f} minutes; load average {load}")
    print(f"{counts['crashed']} crashes in {runs} runs")
    sys.exit(0 if counts["passed"] == runs else 1)


if __name__ == "__main__":
    main()
