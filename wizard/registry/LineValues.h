// One set of line settings as the registry readers fill it: the fields a line configuration and
// its location profiles share (CopyLineFields copies them between any two holders), with the
// channel properties of a profile. A reader changes only what it has read.
#pragma once
#include "CString.h"

struct LineValues {
    CString m_dn[2];
    CString m_spid[2];
    CString m_subAddress[2];
    int m_switchStyle = 5;
    int m_terminalCount = 2;
    int m_tei[2] = {127, 127};
    int m_properties[2] = {0, 0};
};
