// What the application shell and the trace views need of the device document (the live trace of
// the opened adapter) and of the statistics form: their classes for the templates, and the
// document's store, its "Always keep added item visible" option and its arrival of a record.
// One file ties them to the device document's classes.
#pragma once
#include "CDocument.h"

class CTraceStore;
struct CaptureBlock;

// The device document's class, or null when the program has none.
CRuntimeClass* DeviceDocumentClass();
// The statistics form's class, or null.
CRuntimeClass* StatisticsFormClass();

// Whether pDoc is a device document.
BOOL IsDeviceDocument(CDocument* pDoc);
// The device document's store, or null.
CTraceStore* DeviceDocumentStore(CDocument* pDoc);
// The device document's "Always keep added item visible" option.
BOOL DeviceDocumentKeepsAddedItemVisible(CDocument* pDoc);
// Hands a record of the capture thread to the device document (its RecordArrived).
void DeviceDocumentRecordArrived(CDocument* pDoc, CaptureBlock* pBlock);
