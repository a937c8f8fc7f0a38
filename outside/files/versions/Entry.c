/* The entry of a resource-only image: it holds nothing but its version resource. */
int __stdcall Entry(void* module, unsigned long reason, void* reserved) {
    (void)module;
    (void)reason;
    (void)reserved;
    return 1;
}
