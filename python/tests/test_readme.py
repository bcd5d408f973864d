"""The README's Python example runs and prints what the README shows."""
import doctest
import re

from conftest import PROJEKT


def test_readme_beispiel():
    text = (PROJEKT / "README.md").read_text(encoding="utf-8")
    bloecke = re.findall(r"```python\n(.*?)```", text, re.S)
    assert bloecke
    for block in bloecke:
        test = doctest.DocTestParser().get_doctest(block, {}, "README.md", "README.md", 0)
        ergebnis = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE).run(test)
        assert ergebnis.failed == 0
