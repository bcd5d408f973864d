#!/usr/bin/env python3
"""scripts/bootstrap against stand-ins for the system's commands (dpkg-query, locale, id, sudo,
apt-get, locale-gen), so no package is touched: nothing missing does nothing; an ordinary user
without sudo, or whose sudo wants a password, is told which packages and locale are missing for
every README command (the web page's too) and the one command that installs them, with exit
status 1 and never a password prompt; where sudo may be used, the missing packages are installed
through it."""
import os
import shutil
import subprocess
import sys
import tempfile

BOOTSTRAP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "bootstrap")

STUBS = {
    # Every package is installed except those named in $MISSING.
    "dpkg-query": 'for p in $MISSING; do [ "$p" = "${@: -1}" ] && exit 1; done\necho "install ok installed"\n',
    "locale": 'printf "C\\nC.utf8\\nPOSIX\\n"\n[ -n "$NO_GERMAN" ] || echo de_DE.utf8\n',
    "id": "echo $USER_ID\n",
    "apt-get": 'echo "apt-get $*" >>"$LOG"\n',
    "locale-gen": 'echo "locale-gen" >>"$LOG"\n',
    "tee": 'cat >/dev/null\n',
    # $SUDO "allowed": runs the command; "refused": wants a password it cannot read here.
    "sudo": 'if [ "$SUDO" != allowed ]; then echo "sudo: a password is required" >&2; echo "sudo refused $*" >>"$LOG"; exit 1; fi\n'
            '[ "$1" = -n ] && shift || echo -n "sudo " >>"$LOG"\n"$@"\n',
    "true": "exit 0\n",
    "npm": "exit 0\n",
}


def run(bindir, log, missing="", user_id="1000", no_german="", sudo=None, groups=(), npm=True):
    """sudo: None (absent), "allowed" or "refused"; npm: whether an npm command is on the PATH."""
    for name, body in STUBS.items():
        path = os.path.join(bindir, name)
        if (name == "sudo" and not sudo) or (name == "npm" and not npm):
            if os.path.exists(path):
                os.remove(path)
            continue
        with open(path, "w") as f:
            f.write("#!/bin/bash\n" + body)
        os.chmod(path, 0o755)
    for tool in ("grep", "cat"):
        link = os.path.join(bindir, tool)
        if not os.path.exists(link):
            os.symlink(shutil.which(tool), link)
    if os.path.exists(log):
        os.remove(log)
    env = {"PATH": bindir, "MISSING": missing, "USER_ID": user_id, "NO_GERMAN": no_german, "LOG": log,
           "SUDO": sudo or ""}
    result = subprocess.run(["/bin/bash", BOOTSTRAP, *groups], env=env, capture_output=True, text=True,
                            stdin=subprocess.DEVNULL)
    calls = open(log).read().splitlines() if os.path.exists(log) else []
    return result.returncode, result.stdout, result.stderr, calls


def locale_steps():
    """What the no-sudo advice adds for the locale, which depends on this machine's locale.gen."""
    try:
        with open("/etc/locale.gen") as f:
            present = [line.strip() for line in f]
    except OSError:
        present = []
    added = [f"echo '{loc}' >> /etc/locale.gen" for loc in ("de_DE.UTF-8 UTF-8", "en_US.UTF-8 UTF-8")
             if not any(line.startswith(loc) for line in present)]
    return added + ["locale-gen"]


def main():
    failures = []

    def expect(label, got, wanted):
        if got != wanted:
            failures.append(f"{label}:\n  got    {got!r}\n  wanted {wanted!r}")

    with tempfile.TemporaryDirectory() as bindir:
        log = os.path.join(bindir, "calls.log")

        expect("nothing missing", run(bindir, log), (0, "", "", []))

        advice = "apt-get update && apt-get install -y --no-install-recommends fonts-dejavu-core lintian"
        expect("a user without sudo, two packages missing",
               run(bindir, log, missing="fonts-dejavu-core lintian", groups=["package"]),
               (1, "", "bootstrap: missing Debian packages: fonts-dejavu-core lintian\n"
                       "bootstrap: there is no sudo; install them as root, for example with:\n"
                       f'  su -c "{advice}"\n'
                       "bootstrap: then run this again.\n", []))

        steps = " && ".join(["apt-get update && apt-get install -y --no-install-recommends locales"] + locale_steps())
        expect("a user without sudo, no German locale",
               run(bindir, log, missing="locales", no_german="1"),
               (1, "", "bootstrap: missing Debian packages: locales\n"
                       "bootstrap: missing locale: de_DE.UTF-8 (the tests also run under a German locale)\n"
                       "bootstrap: there is no sudo; install them as root, for example with:\n"
                       f'  su -c "{steps}"\n'
                       "bootstrap: then run this again.\n", []))

        expect("a user with sudo",
               run(bindir, log, missing="xdotool", sudo="allowed"),
               (0, "bootstrap: installing xdotool\n", "",
                ["sudo apt-get update -qq",
                 "sudo apt-get install -y -qq --no-install-recommends xdotool"]))

        # Asked only with sudo -n, which refuses instead of prompting; the advice names the web
        # page's packages too (npm where no npm command exists), also when only the base is asked for.
        advice = "apt-get update && apt-get install -y --no-install-recommends xdotool chromium npm"
        expect("a user whose sudo wants a password, no npm",
               run(bindir, log, missing="xdotool chromium npm", sudo="refused", npm=False),
               (1, "", "bootstrap: missing Debian packages: xdotool chromium npm\n"
                       "bootstrap: sudo may not be used here without a password; install them as root, for example with:\n"
                       f'  su -c "{advice}"\n'
                       "bootstrap: then run this again.\n", ["sudo refused -n true"]))

        advice = "apt-get update && apt-get install -y --no-install-recommends lintian emscripten"
        expect("a user without sudo, the package group, an npm of its own",
               run(bindir, log, missing="lintian emscripten npm", groups=["package"]),
               (1, "", "bootstrap: missing Debian packages: lintian emscripten\n"
                       "bootstrap: there is no sudo; install them as root, for example with:\n"
                       f'  su -c "{advice}"\n'
                       "bootstrap: then run this again.\n", []))

        expect("the web group installs npm where no npm command exists",
               run(bindir, log, missing="nodejs npm", sudo="allowed", groups=["web"], npm=False),
               (0, "bootstrap: installing nodejs npm\n", "",
                ["sudo apt-get update -qq",
                 "sudo apt-get install -y -qq --no-install-recommends nodejs npm"]))

        expect("the web group with a Node.js that brings npm",
               run(bindir, log, missing="npm", user_id="0", groups=["web"]), (0, "", "", []))

        expect("root, the lintian of the package group",
               run(bindir, log, missing="lintian", user_id="0", groups=["package"]),
               (0, "bootstrap: installing lintian\n", "",
                ["apt-get update -qq", "apt-get install -y -qq --no-install-recommends lintian"]))

        code, _, err, _ = run(bindir, log, groups=["nonsense"])
        expect("an unknown group", (code, err), (2, "bootstrap: unknown group nonsense\n"))

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
