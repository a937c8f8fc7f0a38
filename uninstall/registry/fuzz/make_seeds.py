#!/usr/bin/env python3
"""Writes the seeds of the UninstallRegistry fuzz target into corpus/UninstallRegistry/ (run it
again after a change of the name or anchor lists, which are those of FuzzUninstallRegistry.cpp)."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "framework", "core"))
import registry_seeds  # noqa: E402

NAMES = [
    "0000", "0001", "TEV", "Modem", "Net", "MF", "DriverDesc", "DeviceDesc",
    "Halvex Corvanta PCI 1 S/T", "Other maker", "",
]
TEV, TEV0000, MODEM, NET, ENUM_MF, ENUM_MF_DEVICE = range(6)


def sz(text):
    return text + "\0"


seeds = {
    "installed-set": [("anchor", TEV), ("key", "0000"), ("value", "DriverDesc", "sz", sz("Other maker")), ("up",),
                      ("key", "0001"), ("value", "DriverDesc", "sz", sz("Halvex Corvanta PCI 1 S/T")),
                      ("anchor", NET), ("key", "0000"), ("value", "DriverDesc", "sz", sz("Halvex Corvanta PCI 1 S/T")),
                      ("up",), ("key", "0001"), ("value", "DriverDesc", "sz", sz("Other maker")),
                      ("anchor", MODEM), ("key", "0000"), ("value", "DriverDesc", "expand", sz("Corvanta Ondo modem")),
                      ("anchor", ENUM_MF_DEVICE), ("key", "0000"), ("value", "DeviceDesc", "sz", sz("Corvanta Ondo U"))],
    "odd-values": [("anchor", TEV0000), ("value", "DriverDesc", "sz", "Corvanta" + "y" * 142),
                   ("anchor", NET), ("key", "0000"), ("value", "DriverDesc", "sz", "x" * 230 + "Corvanta"), ("up",),
                   ("key", "L" * 120), ("value", "DriverDesc", "dword", 7),
                   ("anchor", TEV), ("key", "Long name"), ("value", "DriverDesc", "sz", sz("Corvanta"))],
}
registry_seeds.write(os.path.join(here, "corpus", "UninstallRegistry"), seeds, NAMES)
