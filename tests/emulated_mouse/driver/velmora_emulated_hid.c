/* A HID minidriver for Wine that puts the simulated mouse under the system's own HID stack.
 *
 * Each root device it drives presents one vendor collection, the mouse's configuration channel
 * (the cable's or the receiver's, told apart by the PID in the device's hardware id). The class
 * driver above it parses the descriptor, checks report lengths and ids, and hands down only
 * transfers that a real device would see. This driver keeps no rules of the mouse: it passes
 * every transfer to the device program (emulated_mouse.exe) over a pipe, which answers with the
 * same simulated mouse the sim program uses. */
#include <ddk/wdm.h>

#include "../emulated_mouse_wire.h"

/* The class driver's requests to its minidriver. mingw's ddk/hidclass.h gives placeholder values
 * for the internal ones (and needs headers a driver does not have): these are the codes Wine's
 * class driver sends. */
#define HID_CTL_CODE(id) CTL_CODE(FILE_DEVICE_KEYBOARD, (id), METHOD_NEITHER, FILE_ANY_ACCESS)
#define IOCTL_HID_GET_DEVICE_DESCRIPTOR HID_CTL_CODE(0)
#define IOCTL_HID_GET_REPORT_DESCRIPTOR HID_CTL_CODE(1)
#define IOCTL_HID_READ_REPORT HID_CTL_CODE(2)
#define IOCTL_HID_GET_DEVICE_ATTRIBUTES HID_CTL_CODE(9)
#define IOCTL_HID_SET_FEATURE CTL_CODE(FILE_DEVICE_KEYBOARD, 100, METHOD_IN_DIRECT, FILE_ANY_ACCESS)
#define IOCTL_HID_GET_FEATURE CTL_CODE(FILE_DEVICE_KEYBOARD, 100, METHOD_OUT_DIRECT, FILE_ANY_ACCESS)

/* A feature transfer: the report with its id in byte 0. */
typedef struct {
    PUCHAR reportBuffer;
    ULONG reportBufferLen;
    UCHAR reportId;
} HID_XFER_PACKET;

/* hidport.h is not part of mingw-w64: the minidriver's side of the class driver, as documented. */
typedef struct {
    PDEVICE_OBJECT PhysicalDeviceObject;
    PDEVICE_OBJECT NextDeviceObject;
    PVOID MiniDeviceExtension;
} HID_DEVICE_EXTENSION;

typedef struct {
    ULONG Revision;
    PDRIVER_OBJECT DriverObject;
    PUNICODE_STRING RegistryPath;
    ULONG DeviceExtensionSize;
    BOOLEAN DevicesArePolled;
    UCHAR Reserved[3];
} HID_MINIDRIVER_REGISTRATION;
#define HID_REVISION 1

NTSTATUS NTAPI HidRegisterMinidriver(HID_MINIDRIVER_REGISTRATION* registration);

#pragma pack(push, 1)
typedef struct {
    UCHAR bLength;
    UCHAR bDescriptorType;
    USHORT bcdHID;
    UCHAR bCountry;
    UCHAR bNumDescriptors;
    UCHAR bReportType;
    USHORT wReportLength;
} HID_DESCRIPTOR;
#pragma pack(pop)
#define HID_HID_DESCRIPTOR_TYPE 0x21
#define HID_REPORT_DESCRIPTOR_TYPE 0x22

typedef struct {
    ULONG Size;
    USHORT VendorID;
    USHORT ProductID;
    USHORT VersionNumber;
    USHORT Reserved[11];
} HID_DEVICE_ATTRIBUTES;

/* The configuration collection, alone. The cable's usage page is 0xFFC1, the receiver's 0xFFC0
 * (bytes 1-2, written by DescribeDevice). */
static const UCHAR kReportDescriptor[] = {
    0x06, 0xC1, 0xFF, /* Usage Page (vendor 0xFFC1; the receiver 0xFFC0) */
    0x09, 0x01,       /* Usage (1): the configuration channel */
    0xA1, 0x01,       /* Collection (Application) */
    0x15, 0x00,       /*   Logical Minimum (0) */
    0x26, 0xFF, 0x00, /*   Logical Maximum (255) */
    0x75, 0x08,       /*   Report Size (8 bits) */
    0x85, 0x51,       /*   Report ID (0x51): the short feature report */
    0x95, 0x14,       /*   Report Count (20): 21 bytes with the id */
    0x09, 0x01,       /*   Usage (1) */
    0xB1, 0x02,       /*   Feature (Data, Variable, Absolute) */
    0x85, 0x52,       /*   Report ID (0x52): the long feature report */
    0x95, 0x40,       /*   Report Count (64): 65 bytes with the id */
    0x09, 0x01,       /*   Usage (1) */
    0xB1, 0x02,       /*   Feature (Data, Variable, Absolute) */
    0x85, 0x54,       /*   Report ID (0x54): the status input report */
    0x95, 0x14,       /*   Report Count (20): 21 bytes with the id */
    0x09, 0x01,       /*   Usage (1) */
    0x81, 0x02,       /*   Input (Data, Variable, Absolute) */
    0xC0,             /* End Collection */
};
enum { kUsagePageLow = 1, kUsagePageHigh = 2 };
enum { kInputReportBytes = 21 };

#define kVendorDefault 0x248A
#define kReceiverProduct 0xFF11

struct emulated_device {
    USHORT vendor;
    USHORT product;
    UCHAR descriptor[sizeof(kReportDescriptor)];
    KMUTEX transfer_lock;   /* one feature transfer at a time on the transfer connection */
    HANDLE transfer_pipe;   /* feature transfers; opened on first use */
    HANDLE input_pipe;      /* input reads, used only by the class driver's reading thread */
    LONG removed;
};

static struct emulated_device* DeviceOf(DEVICE_OBJECT* device) {
    return ((HID_DEVICE_EXTENSION*)device->DeviceExtension)->MiniDeviceExtension;
}

/* "VID_248A" / "PID_FF10" in a hardware id list; 0 when absent. */
static USHORT HexAfter(const WCHAR* ids, ULONG chars, const WCHAR* tag) {
    for (ULONG i = 0; i + 8 <= chars; ++i) {
        ULONG k = 0;
        while (k < 4 && (ids[i + k] | 0x20) == (tag[k] | 0x20)) ++k;
        if (k < 4) continue;
        USHORT value = 0;
        for (k = 4; k < 8; ++k) {
            WCHAR c = ids[i + k] | 0x20;
            if (c >= L'0' && c <= L'9') value = value * 16 + (c - L'0');
            else if (c >= L'a' && c <= L'f') value = value * 16 + (c - L'a' + 10);
            else return 0;
        }
        return value;
    }
    return 0;
}

/* The root device's hardware id says which unit this is, as its name says for Windows' paths. */
static void DescribeDevice(DEVICE_OBJECT* pdo, struct emulated_device* dev) {
    WCHAR ids[256];
    ULONG bytes = 0;
    RtlZeroMemory(ids, sizeof(ids));
    if (IoGetDeviceProperty(pdo, DevicePropertyHardwareID, sizeof(ids) - sizeof(WCHAR), ids, &bytes) != STATUS_SUCCESS)
        bytes = 0;
    dev->vendor = HexAfter(ids, bytes / sizeof(WCHAR), L"VID_");
    dev->product = HexAfter(ids, bytes / sizeof(WCHAR), L"PID_");
    if (!dev->vendor) dev->vendor = kVendorDefault;
    RtlCopyMemory(dev->descriptor, kReportDescriptor, sizeof(kReportDescriptor));
    if (dev->product == kReceiverProduct) {
        dev->descriptor[kUsagePageLow] = 0xC0;
        dev->descriptor[kUsagePageHigh] = 0xFF;
    }
    DbgPrint("velmora_emulated_hid: device %04x:%04x\n", dev->vendor, dev->product);
}

static void Pause(LONG milliseconds) {
    LARGE_INTEGER interval;
    interval.QuadPart = -10000LL * milliseconds;
    KeDelayExecutionThread(KernelMode, FALSE, &interval);
}

static HANDLE ConnectPipe(void) {
    UNICODE_STRING name;
    OBJECT_ATTRIBUTES attributes;
    IO_STATUS_BLOCK io;
    HANDLE pipe = NULL;
    RtlInitUnicodeString(&name, EMULATED_MOUSE_PIPE_NT);
    InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE | OBJ_KERNEL_HANDLE, NULL, NULL);
    /* The device program keeps one instance listening; a busy moment passes quickly. */
    for (int attempt = 0; attempt < 20; ++attempt) {
        NTSTATUS status = ZwCreateFile(&pipe, GENERIC_READ | GENERIC_WRITE | SYNCHRONIZE, &attributes, &io, NULL, 0,
                                       0, FILE_OPEN, FILE_SYNCHRONOUS_IO_NONALERT | FILE_NON_DIRECTORY_FILE, NULL, 0);
        if (status == STATUS_SUCCESS) return pipe;
        if (status != STATUS_PIPE_NOT_AVAILABLE && status != STATUS_PIPE_BUSY) {
            DbgPrint("velmora_emulated_hid: no device program (%#lx)\n", status);
            return NULL;
        }
        Pause(10);
    }
    return NULL;
}

static BOOLEAN WriteAll(HANDLE pipe, const UCHAR* bytes, ULONG length) {
    while (length) {
        IO_STATUS_BLOCK io;
        if (ZwWriteFile(pipe, NULL, NULL, NULL, &io, (PVOID)bytes, length, NULL, NULL) != STATUS_SUCCESS ||
            io.Information == 0)
            return FALSE;
        bytes += io.Information;
        length -= io.Information;
    }
    return TRUE;
}

static BOOLEAN ReadAll(HANDLE pipe, UCHAR* bytes, ULONG length) {
    while (length) {
        IO_STATUS_BLOCK io;
        if (ZwReadFile(pipe, NULL, NULL, NULL, &io, bytes, length, NULL, NULL) != STATUS_SUCCESS ||
            io.Information == 0)
            return FALSE;
        bytes += io.Information;
        length -= io.Information;
    }
    return TRUE;
}

/* One request and its reply on `*pipe` (connected on first use, dropped on failure so that the
 * next request connects again). Returns the reply's status; the reply bytes go to `reply`, at most
 * `capacity`, and their count to `*got`. */
static UCHAR Exchange(HANDLE* pipe, struct emulated_device* dev, UCHAR op, const UCHAR* bytes, ULONG length,
                      UCHAR* reply, ULONG capacity, ULONG* got) {
    UCHAR header[EMULATED_MOUSE_HEADER_BYTES] = {op, 0, (UCHAR)dev->product, (UCHAR)(dev->product >> 8),
                                                 (UCHAR)length, (UCHAR)(length >> 8)};
    UCHAR scratch[EMULATED_MOUSE_MAX_REPORT];
    *got = 0;
    if (!*pipe && !(*pipe = ConnectPipe())) return EMULATED_MOUSE_GONE;
    if (WriteAll(*pipe, header, sizeof(header)) && (!length || WriteAll(*pipe, bytes, length)) &&
        ReadAll(*pipe, header, sizeof(header))) {
        ULONG answered = header[4] | (header[5] << 8);
        if (answered <= EMULATED_MOUSE_MAX_REPORT && (!answered || ReadAll(*pipe, scratch, answered))) {
            *got = answered < capacity ? answered : capacity;
            if (*got) RtlCopyMemory(reply, scratch, *got);
            return header[1];
        }
    }
    ZwClose(*pipe);
    *pipe = NULL;
    return EMULATED_MOUSE_GONE;
}

static UCHAR Transfer(struct emulated_device* dev, UCHAR op, const UCHAR* bytes, ULONG length, UCHAR* reply,
                      ULONG capacity, ULONG* got) {
    KeWaitForSingleObject(&dev->transfer_lock, Executive, KernelMode, FALSE, NULL);
    UCHAR status = Exchange(&dev->transfer_pipe, dev, op, bytes, length, reply, capacity, got);
    KeReleaseMutex(&dev->transfer_lock, FALSE);
    return status;
}

static void ClosePipes(struct emulated_device* dev) {
    KeWaitForSingleObject(&dev->transfer_lock, Executive, KernelMode, FALSE, NULL);
    if (dev->transfer_pipe) ZwClose(dev->transfer_pipe);
    dev->transfer_pipe = NULL;
    KeReleaseMutex(&dev->transfer_lock, FALSE);
    if (dev->input_pipe) ZwClose(dev->input_pipe);
    dev->input_pipe = NULL;
}

static NTSTATUS Complete(IRP* irp, NTSTATUS status, ULONG_PTR information) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

static NTSTATUS NTAPI DispatchInternalIoctl(DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    struct emulated_device* dev = DeviceOf(device);
    const ULONG out_size = stack->Parameters.DeviceIoControl.OutputBufferLength;
    ULONG got = 0;

    if (InterlockedCompareExchange(&dev->removed, 0, 0)) return Complete(irp, STATUS_DELETE_PENDING, 0);

    switch (stack->Parameters.DeviceIoControl.IoControlCode) {
        case IOCTL_HID_GET_DEVICE_DESCRIPTOR: {
            HID_DESCRIPTOR* d = irp->UserBuffer;
            if (out_size < sizeof(*d)) return Complete(irp, STATUS_BUFFER_TOO_SMALL, 0);
            RtlZeroMemory(d, sizeof(*d));
            d->bLength = sizeof(*d);
            d->bDescriptorType = HID_HID_DESCRIPTOR_TYPE;
            d->bcdHID = 0x0111;
            d->bNumDescriptors = 1;
            d->bReportType = HID_REPORT_DESCRIPTOR_TYPE;
            d->wReportLength = sizeof(dev->descriptor);
            return Complete(irp, STATUS_SUCCESS, sizeof(*d));
        }
        case IOCTL_HID_GET_REPORT_DESCRIPTOR:
            if (out_size < sizeof(dev->descriptor)) return Complete(irp, STATUS_BUFFER_TOO_SMALL, 0);
            RtlCopyMemory(irp->UserBuffer, dev->descriptor, sizeof(dev->descriptor));
            return Complete(irp, STATUS_SUCCESS, sizeof(dev->descriptor));
        case IOCTL_HID_GET_DEVICE_ATTRIBUTES: {
            HID_DEVICE_ATTRIBUTES* a = irp->UserBuffer;
            if (out_size < sizeof(*a)) return Complete(irp, STATUS_BUFFER_TOO_SMALL, 0);
            RtlZeroMemory(a, sizeof(*a));
            a->Size = sizeof(*a);
            a->VendorID = dev->vendor;
            a->ProductID = dev->product;
            a->VersionNumber = 0x0100;
            return Complete(irp, STATUS_SUCCESS, sizeof(*a));
        }
        case IOCTL_HID_READ_REPORT: {
            /* The class driver reads on a thread of its own, one read at a time: waiting here for
             * the mouse's next report is what a real device's interrupt pipe does. */
            UCHAR status = Exchange(&dev->input_pipe, dev, EMULATED_MOUSE_READ_INPUT, NULL, 0, irp->UserBuffer,
                                    out_size, &got);
            if (status != EMULATED_MOUSE_DONE) {
                Pause(10);  /* gone: the class driver asks again at once; do not spin */
                return Complete(irp, STATUS_DEVICE_NOT_CONNECTED, 0);
            }
            return Complete(irp, STATUS_SUCCESS, got);
        }
        case IOCTL_HID_SET_FEATURE: {
            HID_XFER_PACKET* packet = irp->UserBuffer;
            if (!packet || !packet->reportBuffer || packet->reportBufferLen > EMULATED_MOUSE_MAX_REPORT)
                return Complete(irp, STATUS_INVALID_PARAMETER, 0);
            UCHAR status = Transfer(dev, EMULATED_MOUSE_SET_FEATURE, packet->reportBuffer, packet->reportBufferLen,
                                    NULL, 0, &got);
            if (status == EMULATED_MOUSE_GONE) return Complete(irp, STATUS_DEVICE_NOT_CONNECTED, 0);
            if (status != EMULATED_MOUSE_DONE) return Complete(irp, STATUS_UNSUCCESSFUL, 0);
            return Complete(irp, STATUS_SUCCESS, packet->reportBufferLen);
        }
        case IOCTL_HID_GET_FEATURE: {
            HID_XFER_PACKET* packet = irp->UserBuffer;
            if (!packet || !packet->reportBuffer || packet->reportBufferLen > EMULATED_MOUSE_MAX_REPORT)
                return Complete(irp, STATUS_INVALID_PARAMETER, 0);
            UCHAR status = Transfer(dev, EMULATED_MOUSE_GET_FEATURE, packet->reportBuffer, packet->reportBufferLen,
                                    packet->reportBuffer, packet->reportBufferLen, &got);
            if (status == EMULATED_MOUSE_GONE) return Complete(irp, STATUS_DEVICE_NOT_CONNECTED, 0);
            if (status != EMULATED_MOUSE_DONE) return Complete(irp, STATUS_UNSUCCESSFUL, 0);
            return Complete(irp, STATUS_SUCCESS, got);
        }
        default:
            /* Strings, output reports, polling: the mouse has none. */
            return Complete(irp, STATUS_NOT_SUPPORTED, 0);
    }
}

static NTSTATUS NTAPI DispatchPnp(DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    struct emulated_device* dev = DeviceOf(device);
    switch (stack->MinorFunction) {
        case IRP_MN_START_DEVICE:
            InterlockedExchange(&dev->removed, 0);
            irp->IoStatus.Status = STATUS_SUCCESS;
            break;
        case IRP_MN_SURPRISE_REMOVAL:
        case IRP_MN_QUERY_REMOVE_DEVICE:
        case IRP_MN_STOP_DEVICE:
            InterlockedExchange(&dev->removed, 1);
            irp->IoStatus.Status = STATUS_SUCCESS;
            break;
        case IRP_MN_CANCEL_REMOVE_DEVICE:
            InterlockedExchange(&dev->removed, 0);
            irp->IoStatus.Status = STATUS_SUCCESS;
            break;
        case IRP_MN_REMOVE_DEVICE:
            InterlockedExchange(&dev->removed, 1);
            ClosePipes(dev);
            irp->IoStatus.Status = STATUS_SUCCESS;
            break;
        default:
            break;
    }
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(((HID_DEVICE_EXTENSION*)device->DeviceExtension)->NextDeviceObject, irp);
}

static NTSTATUS NTAPI DispatchPassDown(DEVICE_OBJECT* device, IRP* irp) {
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(((HID_DEVICE_EXTENSION*)device->DeviceExtension)->NextDeviceObject, irp);
}

static NTSTATUS NTAPI AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* fdo) {
    (void)driver;
    HID_DEVICE_EXTENSION* ext = fdo->DeviceExtension;
    struct emulated_device* dev = ext->MiniDeviceExtension;
    RtlZeroMemory(dev, sizeof(*dev));
    KeInitializeMutex(&dev->transfer_lock, 0);
    DescribeDevice(ext->PhysicalDeviceObject, dev);
    fdo->Flags &= ~DO_DEVICE_INITIALIZING;
    return STATUS_SUCCESS;
}

static void NTAPI Unload(DRIVER_OBJECT* driver) { (void)driver; }

NTSTATUS NTAPI DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry) {
    HID_MINIDRIVER_REGISTRATION registration;
    RtlZeroMemory(&registration, sizeof(registration));
    registration.Revision = HID_REVISION;
    registration.DriverObject = driver;
    registration.RegistryPath = registry;
    registration.DeviceExtensionSize = sizeof(struct emulated_device);
    registration.DevicesArePolled = FALSE;

    driver->DriverExtension->AddDevice = AddDevice;
    driver->DriverUnload = Unload;
    driver->MajorFunction[IRP_MJ_PNP] = DispatchPnp;
    driver->MajorFunction[IRP_MJ_POWER] = DispatchPassDown;
    driver->MajorFunction[IRP_MJ_INTERNAL_DEVICE_CONTROL] = DispatchInternalIoctl;
    return HidRegisterMinidriver(&registration);
}
