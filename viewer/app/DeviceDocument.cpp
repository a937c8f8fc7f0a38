#include "DeviceDocument.h"

#include "FerrinTrcDoc.h"

CRuntimeClass* DeviceDocumentClass() {
    return RUNTIME_CLASS(CFerrinTrcDoc);
}

// The statistics form is not part of the program yet: without it the shell makes no statistics
// template.
CRuntimeClass* StatisticsFormClass() {
    return nullptr;
}

BOOL IsDeviceDocument(CDocument* pDoc) {
    return pDoc != nullptr && pDoc->IsKindOf(RUNTIME_CLASS(CFerrinTrcDoc));
}

CTraceStore* DeviceDocumentStore(CDocument* pDoc) {
    return IsDeviceDocument(pDoc) ? static_cast<CFerrinTrcDoc*>(pDoc)->GetTraceStore() : nullptr;
}

BOOL DeviceDocumentKeepsAddedItemVisible(CDocument* pDoc) {
    return IsDeviceDocument(pDoc) && static_cast<CFerrinTrcDoc*>(pDoc)->GetKeepAddedItemVisible();
}

void DeviceDocumentRecordArrived(CDocument* pDoc, CaptureBlock* pBlock) {
    if (IsDeviceDocument(pDoc)) static_cast<CFerrinTrcDoc*>(pDoc)->RecordArrived(pBlock);
}
