#include "FerrinLogDoc.h"

#include "TraceStore.h"

IMPLEMENT_DYNCREATE(CFerrinLogDoc, CDocument)

CFerrinLogDoc::CFerrinLogDoc() : m_pStore(new CTraceStore) {}

CFerrinLogDoc::~CFerrinLogDoc() {
    delete m_pStore;
}

BOOL CFerrinLogDoc::OnOpenDocument(const char* lpszPathName) {
    // The framework's open checks the file and reports its own errors; the store reads it.
    if (!CDocument::OnOpenDocument(lpszPathName)) return FALSE;
    return m_pStore->LoadFile(lpszPathName);
}
