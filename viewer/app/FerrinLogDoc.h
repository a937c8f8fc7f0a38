// A saved trace log opened again: its store reads the whole file when the document opens. It
// has no commands and never captures.
#pragma once
#include "CDocument.h"

class CTraceStore;

class CFerrinLogDoc : public CDocument {
    DECLARE_DYNCREATE(CFerrinLogDoc)
public:
    CFerrinLogDoc();
    ~CFerrinLogDoc() override;

    BOOL OnOpenDocument(const char* lpszPathName) override;
    CTraceStore* GetStore() const { return m_pStore; }

private:
    CTraceStore* m_pStore;
};
