#!/usr/bin/python3
"""Reads the import tables of Windows programs and fails when one names a library that is not one
of the system's known libraries.

The program runs elevated. A library named in its import table is loaded before the program's
first instruction, before it can restrict where libraries come from; for any library that is not a
known one, Windows looks in the program's own folder first, so a copy dropped beside the program
(a Downloads folder) would run with administrator rights. Known libraries are always mapped from
the system's own copy. Everything else must be loaded at run time, by its full system path.
"""
import struct
import sys

# The libraries Windows maps from its own sections whatever lies beside a program: the entries of
# HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs present in every Windows from 7
# to 11 (a library known only in some of them is not safe on the others), and ntdll, which every
# process has before anything else is loaded.
KNOWN = {
    "advapi32.dll", "clbcatq.dll", "comdlg32.dll", "difxapi.dll", "gdi32.dll", "imagehlp.dll",
    "imm32.dll", "kernel32.dll", "msctf.dll", "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll",
    "oleaut32.dll", "psapi.dll", "rpcrt4.dll", "sechost.dll", "setupapi.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "wldap32.dll", "ws2_32.dll", "ntdll.dll",
}

IMPORT_DIRECTORY = 1
DELAY_IMPORT_DIRECTORY = 13


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ image")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (96 if magic == 0x10B else 112)
        count = struct.unpack_from("<I", data, directories - 4)[0]
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i) for i in range(count)]
        table = optional + optional_size
        self.sections = []
        for i in range(sections):
            size, address, raw_size, raw = struct.unpack_from("<8xIIII", data, table + 40 * i)
            self.sections.append((address, max(size, raw_size), raw))

    def offset(self, rva):
        for address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError("address %#x lies in no section" % rva)

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def libraries(self, directory, entry_size, name_field):
        """Names in one import directory (ordinary or delayed), in the order they stand."""
        if directory >= len(self.directories) or self.directories[directory][0] == 0:
            return []
        names = []
        entry = self.offset(self.directories[directory][0])
        while True:
            fields = struct.unpack_from("<%dI" % (entry_size // 4), self.data, entry)
            if not any(fields):
                return names
            names.append(self.text(fields[name_field]))
            entry += entry_size


def imported_libraries(path):
    with open(path, "rb") as f:
        image = Image(f.read())
    # An import descriptor is 20 bytes with the name at field 3; a delay descriptor 32, field 1.
    return (image.libraries(IMPORT_DIRECTORY, 20, 3), image.libraries(DELAY_IMPORT_DIRECTORY, 32, 1))


def main(paths):
    failed = False
    for path in paths:
        ordinary, delayed = imported_libraries(path)
        print("%s imports %s; delay-loads %s" % (path, ", ".join(ordinary) or "nothing",
                                                  ", ".join(delayed) or "nothing"))
        if not ordinary:
            print("  no import table read: the check would prove nothing")
            failed = True
        # A delayed import is looked up by the loader's default search at its first call: held to
        # the same rule, so that no order of start-up can make it come from the program's folder.
        for name in ordinary + delayed:
            if name.lower() not in KNOWN:
                print("  %s is not a known system library: load it at run time from the system folder" % name)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
