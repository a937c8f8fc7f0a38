// A page node binds one wizard page to the line or adapter that owns it. The node classes with
// their pages come with the pages; the line configuration knows only this base.
#pragma once
#include <ostream>

#include "CString.h"

class CPropertyPage;

class CBriPageNode {
public:
    explicit CBriPageNode(const char* name) : m_name(name) {}
    virtual ~CBriPageNode() = default;
    CBriPageNode(const CBriPageNode&) = delete;
    CBriPageNode& operator=(const CBriPageNode&) = delete;

    virtual void WriteReport(std::ostream& report, int indent) = 0;
    virtual CPropertyPage* GetPage() = 0;
    virtual void Reserved() {}
    virtual void ResetSecondTerminal() {}
    virtual void Load() {}

    const CString& GetName() const { return m_name; }

private:
    CString m_name;
};
