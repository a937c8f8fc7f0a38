#!/usr/bin/env python3
"""Writes the seeds of the ViewerRegistry fuzz target into corpus/ViewerRegistry/ (run it again
after a change of the name or anchor lists, which are those of FuzzViewerRegistry.cpp)."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "framework", "core"))
import registry_seeds  # noqa: E402

NAMES = [
    "0000", "0001", "Parameters", "HalvexCBri", "HalvexCBri1", "1",
    "BoardName", "VANumber", "Line0.SwitchStyle", "Line0.LogicalTerminals", "Line0.LTerm0.SPID", "Line0.LTerm0.DN",
    "Line0.LTerm1.SPID", "Line0.LTerm1.DN", "CORVANTA - PCI 1 ST", "",
]
NET, NET0000, NT_CARD, NT_PARAMETERS, NT_PARAMETERS1 = range(5)


def sz(text):
    return text + "\0"


def line(count):
    return [("value", "Line0.SwitchStyle", "sz", sz("5")), ("value", "Line0.LogicalTerminals", "sz", sz(count)),
            ("value", "Line0.LTerm0.SPID", "sz", sz("5551234567")), ("value", "Line0.LTerm0.DN", "sz", sz("5551234567")),
            ("value", "Line0.LTerm1.SPID", "sz", sz("5559876543")), ("value", "Line0.LTerm1.DN", "sz", sz("5559876"))]


seeds = {
    "windows95": [("anchor", NET), ("key", "0000"), ("value", "BoardName", "sz", sz("Other board")), ("up",),
                  ("key", "0001"), ("value", "BoardName", "sz", sz("CORVANTA - PCI 1 ST"))] + line("2"),
    "windows-nt": [("anchor", NT_CARD), ("value", "VANumber", "sz", sz("1")), ("anchor", NT_PARAMETERS1)] + line("1"),
    "odd-values": [("anchor", NET0000), ("value", "BoardName", "sz", "CORVANTA" + "x" * 230),
                   ("value", "Line0.SwitchStyle", "dword", 5), ("value", "Line0.LogicalTerminals", "sz", "99999999999"),
                   ("value", "Line0.LTerm0.DN", "expand", sz("12345678901")), ("value", "Line0.LTerm0.SPID", "sz", ""),
                   ("anchor", NT_CARD), ("value", "VANumber", "binary", "1\\..")],
}
registry_seeds.write(os.path.join(here, "corpus", "ViewerRegistry"), seeds, NAMES)
