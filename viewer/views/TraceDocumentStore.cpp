/*
 * Picks a trace window's record store by document type, testing for a device document before the
 * saved-log class.
 */
#include "TraceDocumentStore.h"

#include "DeviceDocument.h"
#include "FerrinLogDoc.h"

CTraceStore* TraceDocumentStore(CDocument* pDoc) {
    if (!pDoc) return nullptr;
    if (IsDeviceDocument(pDoc)) return DeviceDocumentStore(pDoc);
    return pDoc->IsKindOf(RUNTIME_CLASS(CFerrinLogDoc)) ? static_cast<CFerrinLogDoc*>(pDoc)->GetStore() : nullptr;
}
