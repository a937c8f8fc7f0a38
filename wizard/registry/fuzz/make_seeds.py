#!/usr/bin/env python3
"""Writes the seeds of the WizardRegistry fuzz target into corpus/WizardRegistry/ (run it again
after a change of the name or anchor lists, which are those of FuzzWizardRegistry.cpp)."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "framework", "core"))
import registry_seeds  # noqa: E402

NAMES = [
    "Profiles", "TAPI", "Line0", "Line1", "Channel0", "Channel1", "My Office", "Home", "0000", "0001",
    "Line0.SwitchStyle", "Line0.LogicalTerminals", "AllSwitchStyles", "Line0.LTerm0.SPID",
    "Line0.LTerm0.SubAddress", "Line0.LTerm0.DN", "Line0.LTerm0.TEI", "Line0.LTerm1.SPID",
    "Line0.LTerm1.SubAddress", "Line0.LTerm1.DN", "Line0.LTerm1.TEI",
    "TevNetInstance", "CurrentProfile", "SwitchStyle", "LogicalTerminals", "Properties", "SPID", "Phone", "TEI",
    "SubAddress",
    "DisableFG", "PnPID", "FirmwarePath", "DevLoader", "Zavuderez.vxd", "",
    "BoardName", "CORVANTA - PCI 1 ST",
]
NET, PROFILES, MY_OFFICE_LINE, TEV, TEV0000, TEV0001, NET_CLASS = range(7)


def sz(text):
    return text + "\0"


def channel(index, spid, phone, tei, sub, properties=0):
    return [("key", "Channel%d" % index), ("value", "Properties", "binary", properties),
            ("value", "SPID", "sz", sz(spid)), ("value", "Phone", "sz", sz(phone)),
            ("value", "TEI", "dword", tei), ("value", "SubAddress", "sz", sz(sub)), ("up",)]


pci = [("anchor", NET),
       ("value", "Line0.SwitchStyle", "sz", sz("5")), ("value", "AllSwitchStyles", "dword", 1),
       ("value", "Line0.LogicalTerminals", "sz", sz("2")),
       ("value", "Line0.LTerm0.SPID", "sz", sz("5551234567")), ("value", "Line0.LTerm0.SubAddress", "sz", sz("")),
       ("value", "Line0.LTerm0.DN", "sz", sz("5551234")), ("value", "Line0.LTerm0.TEI", "sz", sz("127")),
       ("value", "Line0.LTerm1.SPID", "sz", sz("5559876543")), ("value", "Line0.LTerm1.SubAddress", "sz", sz("12")),
       ("value", "Line0.LTerm1.DN", "sz", sz("5559876")), ("value", "Line0.LTerm1.TEI", "sz", sz("127")),
       ("value", "TevNetInstance", "sz", sz("0000")),
       ("anchor", TEV0000), ("value", "DevLoader", "sz", sz("Zavuderez.vxd")),
       ("value", "FirmwarePath", "sz", sz("70431907.bin"))]
pccard = ([("anchor", NET), ("value", "TevNetInstance", "sz", sz("0000")),
           ("value", "CurrentProfile", "sz", sz("Home")), ("value", "PnPID", "sz", sz("PCMCIA\\CORVANTA-ONDO")),
           ("value", "DisableFG", "sz", sz("0")),
           ("anchor", MY_OFFICE_LINE), ("value", "SwitchStyle", "dword", 5), ("value", "LogicalTerminals", "dword", 2)]
          + channel(0, "0155512340", "5551234", 127, "") + channel(1, "", "", 127, "", 1)
          + [("anchor", PROFILES), ("key", "Home"), ("key", "Line0"), ("value", "SwitchStyle", "dword", 2)]
          + channel(0, "", "0301234567", 127, "33") + channel(1, "", "0307654321", 127, "44"))
odd = [("anchor", NET),
       ("value", "Line0.SwitchStyle", "dword", 2147483647), ("value", "Line0.LogicalTerminals", "sz", "2147483647"),
       ("value", "Line0.LTerm0.SPID", "sz", "x" * 200), ("value", "CurrentProfile", "binary", "Nowhere"),
       ("anchor", PROFILES), ("key", "N" * 140), ("up",), ("key", "Empty"), ("up",),
       ("key", "Home"), ("key", "Line0"), ("value", "LogicalTerminals", "dword", -7),
       ("key", "Channel0"), ("value", "Properties", "sz", sz("0")), ("value", "TEI", "binary", "\x7f\x00"),
       ("anchor", TEV), ("key", "0000"), ("value", "DevLoader", "sz", "Zavuderez.vxd"), ("up",),
       ("key", "I" * 130), ("value", "DevLoader", "sz", sz("Zavuderez.vxd"))]
start = [("anchor", NET_CLASS), ("key", "0000"), ("value", "BoardName", "sz", sz("CORVANTA - PCI 1 ST")), ("up",),
         ("key", "0001"), ("value", "BoardName", "sz", sz("Corvanta - PCI 1 U")), ("up",),
         ("key", "0002"), ("value", "BoardName", "sz", "CORVANTA" + "z" * 130)]
registry_seeds.write(os.path.join(here, "corpus", "WizardRegistry"),
                     {"pci-line": pci, "pccard-profiles": pccard, "odd-values": odd, "start-up": start}, NAMES)
