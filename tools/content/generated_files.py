"""What the content generators share: write their files, or with --check list the committed
files that differ from what they would write (exit status 1)."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def write_or_check(outputs, argv=None):
    """outputs maps each path to its text. Returns the exit status."""
    check = "--check" in (sys.argv[1:] if argv is None else argv)
    stale = []
    for path, text in outputs.items():
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    for path in stale:
        print("differs: " + str(path.relative_to(ROOT)))
    return 1 if stale else 0
