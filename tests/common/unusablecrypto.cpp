// A library that answers to the cryptography library's name but has none of its
// functions: what a process meets when the system's copy is broken or too old.
extern "C" int framework_test_unusable_crypto()
{
    return 0;
}
