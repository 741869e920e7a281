#!/usr/bin/env python3
"""A run's record on paper never breaks a figure or a word inside itself.

The sections of a run scenario (its lines up to the first `savefile`, without
its checks) are built again in Swedish and in Danish and the run's record is
saved as a PDF. In the text of the PDF (pdftotext -layout) every figure the
scenario expects in the run's grid stands whole, as often as in the grid, and
so does every word of every column heading; the grid fits an upright A4 page.
With a long section name the grid needs more room: the page turns to
landscape and still every figure stands whole.

    whole_on_paper.py DRIVER SCENARIO
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

LONG_NAME = "Tilluftsaggregat_TA1_plan_3_schakt_nord"


def scenario_parts(path):
    """The lines that build the run, the grid's expected figures, and the
    first section's name."""
    build, figures, first = [], collections.Counter(), None
    for line in open(path, encoding="utf-8").read().split("\n"):
        if line.startswith("savefile"):
            break
        found = re.match(r"expect cell StrackaGrid (\d+) (\d+) = (.+)$", line)
        if found and int(found.group(2)) >= 1:
            figures[found.group(3)] += 1
            if found.group(1, 2) == ("0", "1"):
                first = found.group(3)
        if not line.startswith("expect"):
            build.append(line)
    return build, figures, first


def saved_record(driver, build, language, extra, pdf):
    """Builds the run, saves its record; returns the grid's headings."""
    lines = [f"about {language}"] + build + extra + [f"savefile {pdf}", "key Ctrl+S"]
    lines += [f"cell StrackaGrid {col} 0" for col in range(13)]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([driver], input="\n".join(lines) + "\n", capture_output=True, text=True, env=env,
                         timeout=120)
    printed = [line for line in out.stdout.split("\n") if line]
    if out.returncode != 0 or len(printed) < 14:
        raise SystemExit(f"FAIL {language}: the driver stopped: {out.stdout[-500:]} {out.stderr[-500:]}")
    return printed[-14:-1]


def page_size(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    found = re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info)
    return float(found.group(1)), float(found.group(2))


def main():
    driver, scenario = sys.argv[1:3]
    build, figures, first = scenario_parts(scenario)
    if not figures:
        raise SystemExit(f"FAIL: {scenario} expects no figures in the run's grid")
    failed = []
    with tempfile.TemporaryDirectory() as work:
        cases = [("Svensk", [], False), ("Dansk", [], False),
                 ("Svensk", [f"typecell StrackaGrid 0 1 {LONG_NAME}", "key Enter"], True)]
        for language, extra, wide in cases:
            pdf = os.path.join(work, f"{language}{len(extra)}.pdf")
            headings = saved_record(driver, build, language, extra, pdf)
            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                                  check=True).stdout
            words = collections.Counter(text.split())
            what = f"{language}{' with a long name' if wide else ''}"
            wanted = collections.Counter(figures)
            if wide:
                # The first section and the Från of the one after it.
                wanted[LONG_NAME] = wanted.pop(first)
            for figure, count in wanted.items():
                if words[figure] < count:
                    failed.append(f"{what}: '{figure}' stands whole {words[figure]} times on paper, "
                                  f"{count} in the grid")
            for heading in headings:
                for word in heading.split():
                    if words[word] == 0:
                        failed.append(f"{what}: the heading word '{word}' of '{heading}' is broken")
            width, height = page_size(pdf)
            if (width > height) != wide:
                failed.append(f"{what}: the page is {width:.0f} x {height:.0f} pt")
            if not failed:
                print(f"ok {what}: {sum(wanted.values())} figures and every heading word whole, "
                      f"{'landscape' if wide else 'upright'}")
    for line in failed:
        print("FAIL " + line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
