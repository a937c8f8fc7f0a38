/*
 * zavuderez.sys: the adapter driver of the set, simulating one ISDN basic-rate adapter per
 * reported name. It creates \Device\ZAVUDEREZ with the links \DosDevices\ZAVUDEREZ (Windows NT's
 * name) and \DosDevices\ZAVUDEREZ.VXD (Windows 95's), answers the request record of
 * TEV_IOCTL_REQUEST and the simulation control of ZAV_IOCTL_SIM_CONTROL.
 */
#include "ZavDriver.h"

ZavDriverState g_zav;

static const WCHAR kDeviceName[] = L"\\Device\\ZAVUDEREZ";
static const WCHAR* const kLinkNames[] = {
    L"\\DosDevices\\ZAVUDEREZ",
    L"\\DosDevices\\ZAVUDEREZ.VXD",
};
#define ZAV_LINK_COUNT (sizeof(kLinkNames) / sizeof(kLinkNames[0]))

void ZavLock(KIRQL* irql) { KeAcquireSpinLock(&g_zav.lock, irql); }

void ZavUnlock(KIRQL irql) { KeReleaseSpinLock(&g_zav.lock, irql); }

void ZavCompleteList(PLIST_ENTRY list)
{
    while (!IsListEmpty(list)) {
        PLIST_ENTRY entry = RemoveHeadList(list);
        PIRP irp = CONTAINING_RECORD(entry, IRP, Tail.Overlay.ListEntry);
        IoCompleteRequest(irp, IO_NO_INCREMENT);
    }
}

/* Milliseconds from the system time: the device host's interrupt time counts ticks, not the
 * 100 ns units it should, so it cannot measure a hold. */
ULONG ZavNowMs(void)
{
    LARGE_INTEGER now;
    KeQuerySystemTime(&now);
    return (ULONG)(now.QuadPart / 10000);
}

ULONG ZavRead32(const UCHAR* p)
{
    return (ULONG)p[0] | ((ULONG)p[1] << 8) | ((ULONG)p[2] << 16) | ((ULONG)p[3] << 24);
}

USHORT ZavRead16(const UCHAR* p) { return (USHORT)(p[0] | (p[1] << 8)); }

void ZavWrite32(UCHAR* p, ULONG value)
{
    p[0] = (UCHAR)value;
    p[1] = (UCHAR)(value >> 8);
    p[2] = (UCHAR)(value >> 16);
    p[3] = (UCHAR)(value >> 24);
}

void ZavWrite16(UCHAR* p, USHORT value)
{
    p[0] = (UCHAR)value;
    p[1] = (UCHAR)(value >> 8);
}

static NTSTATUS Finish(PIRP irp, NTSTATUS status, ULONG_PTR information)
{
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

/* A device open. The device host does not wait for its result, so it always succeeds. */
static NTSTATUS NTAPI OnCreate(PDEVICE_OBJECT device, PIRP irp)
{
    UNREFERENCED_PARAMETER(device);
    return Finish(irp, STATUS_SUCCESS, 0);
}

/* The last handle of a device open went away. The device host sends no cleanup request, so what
 * the handle still had pending is cancelled here and its sessions end. */
static NTSTATUS NTAPI OnClose(PDEVICE_OBJECT device, PIRP irp)
{
    PFILE_OBJECT owner = IoGetCurrentIrpStackLocation(irp)->FileObject;
    LIST_ENTRY completions;
    KIRQL irql;
    UNREFERENCED_PARAMETER(device);
    InitializeListHead(&completions);
    ZavLock(&irql);
    ZavCancelPending(owner, 0, &completions);
    ZavReleaseOwner(owner);
    ZavUnlock(irql);
    ZavCompleteList(&completions);
    return Finish(irp, STATUS_SUCCESS, 0);
}

static NTSTATUS NTAPI OnDeviceControl(PDEVICE_OBJECT device, PIRP irp)
{
    PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
    ULONG code = stack->Parameters.DeviceIoControl.IoControlCode;
    UNREFERENCED_PARAMETER(device);
    if (code == TEV_IOCTL_REQUEST) return ZavDispatchRequest(irp);
    if (code == ZAV_IOCTL_SIM_CONTROL) {
        ULONG_PTR information = 0;
        NTSTATUS status = ZavDispatchSimControl(irp, &information);
        return Finish(irp, status, information);
    }
    return Finish(irp, STATUS_INVALID_DEVICE_REQUEST, 0);
}

static void DeleteLinks(void)
{
    ULONG i;
    for (i = 0; i < ZAV_LINK_COUNT; ++i) {
        UNICODE_STRING link;
        RtlInitUnicodeString(&link, kLinkNames[i]);
        IoDeleteSymbolicLink(&link);
    }
}

static VOID NTAPI OnUnload(PDRIVER_OBJECT driver)
{
    LIST_ENTRY completions;
    KIRQL irql;
    UNREFERENCED_PARAMETER(driver);
    ZavStopWorker();
    InitializeListHead(&completions);
    ZavLock(&irql);
    ZavCancelPending(NULL, 0, &completions);
    ZavUnlock(irql);
    ZavCompleteList(&completions);
    DeleteLinks();
    IoDeleteDevice(g_zav.device);
}

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registryPath)
{
    UNICODE_STRING name;
    NTSTATUS status;
    ULONG i;
    UNREFERENCED_PARAMETER(registryPath);

    KeInitializeSpinLock(&g_zav.lock);
    InitializeListHead(&g_zav.held);
    InitializeListHead(&g_zav.waiting);
    KeInitializeEvent(&g_zav.wake, SynchronizationEvent, FALSE);
    g_zav.nextSessionId = 0x5A01;
    g_zav.nextHandle = 0xA001;
    ZavSimReset();

    RtlInitUnicodeString(&name, kDeviceName);
    status = IoCreateDevice(driver, 0, &name, FILE_DEVICE_UNKNOWN, 0, FALSE, &g_zav.device);
    if (!NT_SUCCESS(status)) return status;
    for (i = 0; i < ZAV_LINK_COUNT; ++i) {
        UNICODE_STRING link;
        RtlInitUnicodeString(&link, kLinkNames[i]);
        status = IoCreateSymbolicLink(&link, &name);
        if (!NT_SUCCESS(status)) break;
    }
    if (NT_SUCCESS(status)) status = ZavStartWorker();
    if (!NT_SUCCESS(status)) {
        DeleteLinks();
        IoDeleteDevice(g_zav.device);
        return status;
    }

    g_zav.device->Flags |= DO_BUFFERED_IO;
    g_zav.device->Flags &= ~DO_DEVICE_INITIALIZING;
    driver->MajorFunction[IRP_MJ_CREATE] = OnCreate;
    driver->MajorFunction[IRP_MJ_CLOSE] = OnClose;
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = OnDeviceControl;
    driver->DriverUnload = OnUnload;
    return STATUS_SUCCESS;
}
