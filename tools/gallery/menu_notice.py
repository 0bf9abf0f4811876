"""The main menu's first-run notice takes the tap that closes it, so a script
that taps on the menu within its three seconds closes it first."""
import re


def close_notice_before_taps(lines):
    out, pending = [], False
    for line in lines:
        s = line.strip()
        if pending and s and not s.startswith("#"):
            m = re.match(r"wait ([\d.]+)", s)
            if m and float(m.group(1)) >= 3.0:
                pending = False
            elif s.startswith(("tap", "swipe", "press")):
                if "disclaimerOverlay" not in s:
                    out.append("tap-if-visible disclaimerOverlay")
                pending = False
            elif not s.startswith(("wait", "frames")):
                pending = False
        out.append(line)
        if s.startswith("expect-screen MainMenuScene"):
            pending = True
    return out
