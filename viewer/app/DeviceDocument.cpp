/*
 * Lets the shell and the views use the device document without including its class. The functions
 * that take a document check its runtime class before casting, so null or a saved log gives FALSE,
 * null or no action.
 */
#include "DeviceDocument.h"

#include "FerrinTrcDoc.h"
#include "StatsForm.h"

CRuntimeClass* DeviceDocumentClass() {
    return RUNTIME_CLASS(CFerrinTrcDoc);
}

CRuntimeClass* StatisticsFormClass() {
    return RUNTIME_CLASS(CStatsForm);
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
