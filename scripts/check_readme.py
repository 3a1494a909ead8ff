#!/usr/bin/env python3
"""Keeps the README, and the pages of docs/ written by hand, honest where a
machine can tell.

Every shell block (```sh), every session (a plain ``` block whose first line
starts with "$ ") and every C++ block (```cpp) must stand under a marker
comment saying what it is:

  <!-- check: run -->          run in a fresh clone of HEAD; must exit 0
  <!-- check: session -->      run each "$ " command in the source tree (after
                               the test command's build, with build/ on the
                               PATH) and compare its standard output and
                               error with the lines shown, byte for byte but
                               for CR LF line ends and the error report's
                               build-dependent address; the exit status too
                               where the session shows it as "[exit N]"
  <!-- check: needs A B -->    not run here: it needs A and B, and the
                               README's text before the block must name each
  <!-- check: compile -->      C++: compiled as shown, against include/ alone
                               (g++ -std=c++20 -fsyntax-only, warnings as errors)
  <!-- check: compile prints TEXT -->
                               C++: built and run; it must print TEXT and a line end
  <!-- check: skip REASON -->  not run: interactive, or the test command itself

The measured figures stand between <!-- figures begin --> and
<!-- figures end --> and must equal bench/figures.md, which says the command
and the machine of the run that measured them.  Outside that block and the
code blocks, a figure with a unit of time or size must carry a marker
<!-- source: HOW --> in its paragraph: the run or the test that gives it.
Every link to a heading (#anchor) or to a file of the repository, from the
README or a page, must lead somewhere.

The README's "Layout" section must be the tree's: a bullet for each folder
at the top of the repository (and for platform/'s and sql/'s parts, where
they are listed apart), every file of data/ and include/nongli/ and every
file the generator writes (scripts/check_generated.sh's list) named in it,
and every path it names there.

  python3 scripts/check_readme.py [PAGE...]    exit 0 when all holds
                                               (by default README.md and PAGES)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARKER = re.compile(r"<!--\s*check:\s*(\w+)\s*(.*?)\s*-->")
# The pages beside the README, written by hand (docs/near-midnight.md is generated).
PAGES = ["docs/calendar-data.md", "docs/observances.md", "docs/korea-vietnam.md",
         "docs/design.md", "docs/almanac.md"]
CXX_FLAGS = ["-std=c++20", "-Wall", "-Wextra", "-Werror"]
FIGURE = re.compile(
    r"(?<![\w.-])\d[\d,.]*\s?(ns|µs|us|ms|s|min|minutes|seconds|MB|KB|GB|KiB|MiB|bytes)\b")


def blocks(lines):
    """(start line, fence info, body lines, marker or None, text before)."""
    i = 0
    last_marker = None
    prose = []
    while i < len(lines):
        line = lines[i]
        m = MARKER.search(line)
        if m:
            last_marker = (m.group(1), m.group(2), i + 1)
        if line.startswith("```"):
            info = line[3:].strip()
            body = []
            j = i + 1
            while j < len(lines) and not lines[j].startswith("```"):
                body.append(lines[j])
                j += 1
            # The marker counts when only blank lines stand between it and the fence.
            marker = None
            if last_marker:
                between = lines[last_marker[2]:i]
                if all(not b.strip() for b in between):
                    marker = last_marker
            yield i + 1, info, body, marker, "\n".join(prose)
            last_marker = None
            i = j + 1
            continue
        prose.append(line)
        i += 1


def run_session(body, where):
    """Runs each "$ " command of a session; returns the differences."""
    problems = []
    commands = []
    for line in body:
        if line.startswith("$ "):
            commands.append((line[2:], []))
        elif commands:
            commands[-1][1].append(line)
    for command, shown in commands:
        # A shown session ends where the next command begins; trailing blank
        # lines of the block belong to the output only as far as it has them.
        expected_status = None
        if shown and re.fullmatch(r"\[exit \d+\]", shown[-1]):
            expected_status = int(shown.pop()[6:-1])
        # The programs as built by the test command, found by name as once installed.
        env = dict(os.environ, PATH=os.path.join(where, "build") + os.pathsep + os.environ["PATH"])
        result = subprocess.run(["bash", "-c", command], cwd=where, capture_output=True,
                                check=False, env=env)
        # Standard output, then standard error; CR LF line ends read as LF.
        out = (result.stdout + result.stderr).decode("utf-8", "replace").replace("\r\n", "\n")
        # Addresses inside the error report differ from build to build.
        out = re.sub(r" at [0-9A-F]{8}\.", " at ADDRESS.", out)
        want = re.sub(r" at [0-9A-F]{8}\.", " at ADDRESS.", "\n".join(shown))
        status_differs = expected_status is not None and result.returncode != expected_status
        if out.rstrip("\n") != want.rstrip("\n") or status_differs:
            problems.append(f"`{command}` printed (status {result.returncode}):\n{out}\n"
                            f"the README shows (status {expected_status}):\n{want}")
    return problems


def compile_snippet(body, argument, where):
    """Compiles a C++ block as shown; builds and runs it for "prints TEXT"."""
    with tempfile.TemporaryDirectory(prefix="readme-cpp-") as work:
        source = os.path.join(work, "snippet.cpp")
        with open(source, "w", encoding="utf-8") as f:
            f.write("\n".join(body) + "\n")
        command = ["g++", *CXX_FLAGS, "-I", os.path.join(ROOT, "include"), source]
        prints = argument.startswith("prints")
        program = os.path.join(work, "snippet")
        command += ["-o", program] if prints else ["-fsyntax-only"]
        result = subprocess.run(command, capture_output=True, check=False)
        if result.returncode != 0:
            return [f"{where}: does not compile as shown:\n" +
                    (result.stdout + result.stderr).decode("utf-8", "replace")]
        if not prints:
            return []
        want = argument[len("prints"):].strip() + "\n"
        result = subprocess.run([program], capture_output=True, check=False)
        out = result.stdout.decode("utf-8", "replace")
        if result.returncode != 0 or out != want:
            return [f"{where}: printed (status {result.returncode}):\n{out}the README shows:\n{want}"]
        return []


def anchor(heading):
    """The anchor a heading gets, as GitHub makes it."""
    text = heading.replace("`", "").strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    """The anchors of a Markdown file's headings (outside code blocks)."""
    found = set()
    counts = {}
    fenced = False
    for line in open(path, encoding="utf-8").read().split("\n"):
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced and re.match(r"#{1,6} ", line):
            name = anchor(line.lstrip("#"))
            # A repeated heading gets -1, -2 ...
            found.add(name if name not in counts else f"{name}-{counts[name]}")
            counts[name] = counts.get(name, 0) + 1
    return found


def check_links(path, text):
    """Links to headings and to files of the repository that lead nowhere."""
    problems = []
    prose = re.sub(r"```.*?```", "", text, flags=re.S)
    prose = re.sub(r"`[^`\n]*`", "", prose)
    for target in re.findall(r"\]\(([^)\s]+)\)", prose):
        if re.match(r"[a-z]+:", target):
            continue  # a web address
        file, _, fragment = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
        if not os.path.exists(linked):
            problems.append(f"{os.path.relpath(path, ROOT)}: a link to {target}: no such file")
        elif fragment and linked.endswith(".md") and fragment not in anchors(linked):
            problems.append(f"{os.path.relpath(path, ROOT)}: a link to {target}: no such heading")
    return problems


def check_page(page, counts, clone):
    """The problems of one page; clone holds the fresh clone's folder, made once."""
    text = open(page, encoding="utf-8").read()
    lines = text.split("\n")
    name = os.path.relpath(page, ROOT)
    problems = []
    for start, info, body, marker, before in blocks(lines):
        is_shell = info in ("sh", "bash", "shell")
        is_session = info == "" and body and body[0].startswith("$ ")
        is_cpp = info in ("cpp", "c++")
        if not is_shell and not is_session and not is_cpp:
            continue
        where = f"{name}:{start}"
        if not marker:
            problems.append(f"{where}: a {'C++' if is_cpp else 'command'} block without a check marker")
            continue
        kind, argument, _ = marker
        if kind not in counts:
            problems.append(f"{where}: unknown marker 'check: {kind}'")
            continue
        if is_cpp != (kind == "compile") and kind not in ("skip", "needs"):
            problems.append(f"{where}: 'check: {kind}' does not fit a {info or 'session'} block")
            continue
        counts[kind] += 1
        if kind == "needs":
            for need in argument.split():
                if need not in before:
                    problems.append(f"{where}: needs {need}, which the page does not name "
                                    "before the block")
        elif kind == "skip" and not argument:
            problems.append(f"{where}: a skipped block must say why")
        elif kind == "compile":
            problems += compile_snippet(body, argument, where)
        elif kind == "run":
            if not clone:
                clone.append(tempfile.mkdtemp(prefix="readme-"))
                subprocess.run(["git", "clone", "-q", ROOT, clone[0] + "/tree"], check=True)
            result = subprocess.run(["bash", "-euo", "pipefail", "-c", "\n".join(body)],
                                    cwd=clone[0] + "/tree", capture_output=True, check=False)
            if result.returncode != 0:
                problems.append(f"{where}: exited {result.returncode}:\n" +
                                (result.stdout + result.stderr).decode("utf-8", "replace"))
        elif kind == "session":
            problems += [f"{where}: {p}" for p in run_session(body, ROOT)]

    # The README's figures block and the record it comes from.
    prose = re.sub(r"```.*?```", "", text, flags=re.S)
    if name == "README.md":
        figures = re.search(r"<!-- figures begin -->\n(.*?)<!-- figures end -->", text, re.S)
        record_path = os.path.join(ROOT, "bench", "figures.md")
        if not figures:
            problems.append("no <!-- figures begin --> ... <!-- figures end --> block")
        elif not os.path.exists(record_path):
            problems.append("bench/figures.md is missing")
        elif figures.group(1) != open(record_path, encoding="utf-8").read():
            problems.append("the README's figures differ from bench/figures.md")
        prose = re.sub(r"<!-- figures begin -->.*?<!-- figures end -->", "", prose, flags=re.S)

    # Figures elsewhere in the prose must say how they were measured.
    for paragraph in re.split(r"\n\s*\n", prose):
        if FIGURE.search(paragraph) and "<!-- source:" not in paragraph:
            problems.append(f"{name}: a figure without <!-- source: ... -->: " +
                            FIGURE.search(paragraph).group(0) + " in\n  " +
                            paragraph.strip().split("\n")[0][:100])
    return problems + check_links(page, text)


def tracked_files():
    """The repository's files at HEAD and in the work tree, as git lists them."""
    out = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                         cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [f for f in out.splitlines() if os.path.exists(os.path.join(ROOT, f))]


def check_layout(text):
    """The README's Layout against the tree."""
    problems = []
    m = re.search(r"^## Layout\n(.*?)^## ", text, re.S | re.M)
    if not m:
        return ["no section \"Layout\""]
    layout = m.group(1)
    files = tracked_files()
    named = set(re.findall(r"`([^`\s]+)`", layout))
    bullets = set(re.findall(r"^- \*\*(.*?)\*\*", layout, re.M))
    folders = set()
    for bullet in bullets:
        folders.update(re.findall(r"`([^`]+/)`", bullet))
    top = {f.split("/")[0] + "/" for f in files if "/" in f and not f.startswith(".")}
    for folder in sorted(top):
        if not any(f == folder or f.startswith(folder) for f in folders):
            problems.append(f"Layout: the folder {folder} has no bullet")
    for folder in sorted(folders):
        if not os.path.isdir(os.path.join(ROOT, folder)):
            problems.append(f"Layout: {folder} is not a folder of the tree")
    basenames = {os.path.basename(f) for f in files}
    for name in sorted(named):
        if "/" in name.rstrip("/"):
            if not os.path.exists(os.path.join(ROOT, name)):
                problems.append(f"Layout: {name} is not in the tree")
        elif re.fullmatch(r"[\w.-]+\.(h|inc|md|txt|cpp|py|sh)", name) and name not in basenames:
            problems.append(f"Layout: {name} is not in the tree")
    wanted = [f for f in files if f.startswith("data/") or f.startswith("include/nongli/")]
    with open(os.path.join(ROOT, "scripts/check_generated.sh"), encoding="utf-8") as f:
        generated = re.search(r"files=\((.*?)\)", f.read(), re.S).group(1).split()
    for path in sorted(set(wanted + generated)):
        if path not in named and os.path.basename(path) not in named:
            problems.append(f"Layout: {path} is not named")
    return problems


def main():
    pages = [os.path.abspath(p) for p in sys.argv[1:]] or [
        os.path.join(ROOT, p) for p in ["README.md", *PAGES] if os.path.exists(os.path.join(ROOT, p))]
    problems = []
    counts = {"run": 0, "session": 0, "compile": 0, "needs": 0, "skip": 0}
    clone = []
    try:
        for page in pages:
            problems += check_page(page, counts, clone)
            if os.path.basename(page) == "README.md":
                with open(page, encoding="utf-8") as f:
                    problems += check_layout(f.read())
    finally:
        if clone:
            shutil.rmtree(clone[0], ignore_errors=True)

    for p in problems:
        print("README: " + p, file=sys.stderr)
    print("README: {run} run, {session} sessions compared, {compile} C++ blocks compiled, "
          "{needs} marked as needing tools, {skip} skipped".format(**counts) +
          f" ({', '.join(os.path.relpath(p, ROOT) for p in pages)})")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
