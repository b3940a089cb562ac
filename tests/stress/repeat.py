#!/usr/bin/env python3
"""Runs the tests that build and tear down the app again and again, several at once, and counts the crashes.

    repeat.py BUILD_DIR RUNS REGEX

The tests that match REGEX take turns, so that RUNS runs spread evenly over them. A run that a signal ends or that a
sanitizer reports is a crash; a run that fails otherwise is a failure. Each run that went wrong keeps its output in
BUILD_DIR/stress. The last line says how many runs crashed; the exit status is 0 only when none crashed or failed.
"""

import collections
import concurrent.futures
import json
import os
import subprocess
import sys
import time

LANES = 12
SANITIZERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "AddressSanitizer:DEADLYSIGNAL")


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


def run(test):
    begun = time.monotonic()
    try:
        done = subprocess.run(test["command"], cwd=test["cwd"], env=test["env"], stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=test["timeout"])
        output, status = done.stdout.decode(errors="replace"), done.returncode
    except subprocess.TimeoutExpired as late:
        output, status = (late.stdout or b"").decode(errors="replace") + "\n(timed out)\n", "timeout"
    if status == "timeout":
        verdict = "failed"
    elif status < 0 or any(mark in output for mark in SANITIZERS):
        verdict = "crashed"
    else:
        verdict = "passed" if status == 0 else "failed"
    return verdict, output, time.monotonic() - begun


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
    with concurrent.futures.ThreadPoolExecutor(LANES) as lanes:
        turns = {lanes.submit(run, tests[index % len(tests)]): (index, tests[index % len(tests)]["name"])
                 for index in range(runs)}
        for done in concurrent.futures.as_completed(turns):
            index, name = turns[done]
            verdict, output, seconds = done.result()
            counts[verdict] += 1
            if verdict != "passed":
                wrong[(name, verdict)] += 1
                log = os.path.join(logs, f"{name.replace('/', '_')}-{index}.log")
                with open(log, "w") as file:
                    file.write(output)
                print(f"{verdict}: {name} after {seconds:.0f} s, see {log}", flush=True)
            done_runs = sum(counts.values())
            if done_runs % LANES == 0 and done_runs < runs:
                print(f"{done_runs} runs done, {counts['crashed']} crashed, {counts['failed']} failed", flush=True)

    minutes = (time.monotonic() - began) / 60
    load = " ".join(open("/proc/loadavg").read().split()[:3])
    for (name, verdict), times in sorted(wrong.items()):
        print(f"  {name}: {verdict} {times} times")
    print(f"{counts['failed']} failures in {runs} runs, in {minutes:.1f} minutes; load average {load}")
    print(f"{counts['crashed']} crashes in {runs} runs")
    sys.exit(1 if counts["crashed"] or counts["failed"] else 0)


if __name__ == "__main__":
    main()
