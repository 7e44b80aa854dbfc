#!/usr/bin/env python3
"""Prints the reference vectors of save_cipher_test.cpp, computed without the game's code.

The password derivation is written here from its description with hashlib; the ciphers
are OpenSSL's command line. Run it from anywhere and paste its output over the constants
in save_cipher_test.cpp:

    python3 tests/data/cipher_vectors.py
"""
import hashlib
import subprocess


def derive(password: str, count: int) -> bytes:
    """PBKDF1-SHA-1, 100 iterations, salt = length as decimal digits, extended past 20 bytes."""
    p = password.encode("utf-8")
    s = str(len(password)).encode("ascii")
    t = hashlib.sha1(p + s).digest()  # T1
    for _ in range(2, 100):  # T2 .. T99
        t = hashlib.sha1(t).digest()
    stream = hashlib.sha1(t).digest()  # block 0 = T100
    k = 1
    while len(stream) < count:
        stream += hashlib.sha1(str(k).encode("ascii") + t).digest()
        k += 1
    return stream[:count]


def openssl_enc(cipher: str, key: bytes, iv: bytes, data: bytes, extra=()) -> bytes:
    cmd = ["openssl", "enc", "-" + cipher, *extra, "-K", key.hex(), "-iv", iv.hex()]
    return subprocess.run(cmd, input=data, capture_output=True, check=True).stdout


def c_string(name: str, data: bytes) -> str:
    return f'constexpr char {name}[] = "{data.hex()}";'


AES_CASES = [("abcd1234", b"hello"), ("pqrstuvwxy", b"Quillbarrow save 715")]
for n, (password, plain) in enumerate(AES_CASES, 1):
    stream = derive(password, 60)
    key, iv = stream[:32], stream[32:48]
    print(f"// password \"{password}\", plaintext \"{plain.decode()}\"")
    print(c_string(f"kStream{n}", stream))
    print(c_string(f"kKey{n}", key))
    print(c_string(f"kIv{n}", iv))
    print(c_string(f"kAes{n}", openssl_enc("aes-256-cbc", key, iv, plain)))

PBKDF2_PASSWORD, PBKDF2_SALT = b"second pair", bytes.fromhex("0102030405060708")
dk = hashlib.pbkdf2_hmac("sha1", PBKDF2_PASSWORD, PBKDF2_SALT, 1000, 48)
print(f"// PBKDF2-HMAC-SHA-1, password \"{PBKDF2_PASSWORD.decode()}\", salt {PBKDF2_SALT.hex()}")
print(c_string("kPbkdf2Key", dk[:32]))
print(c_string("kPbkdf2Iv", dk[32:]))

DES_KEY, DES_PLAIN = b"TestKeyA", b"older save record!"
print(f"// DES-CBC, key and vector \"{DES_KEY.decode()}\", plaintext \"{DES_PLAIN.decode()}\"")
print(c_string("kDes", openssl_enc("des-cbc", DES_KEY, DES_KEY, DES_PLAIN, ["-provider", "legacy", "-provider", "default"])))
