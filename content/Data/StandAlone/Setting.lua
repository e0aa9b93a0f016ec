-- Five lives, and one back every five minutes.
return { Items = {
  { ID = "0", Params = { max_life = 5, wait_time = 300 } },
} }
